/*
 * Looks up parts of a screen by name in two steps: lookUp() finds the object and logs a failure,
 * then partOf() takes the component from it. Callers get a plain pointer and must expect null from
 * either step.
 */
#include "widgets/helpers/GetChild.h"

#include "platform/base/Log.h"

namespace brakmoor {
namespace {

// childName is searched only below a found objName. The message names obj and objName, even when
// it is childName that was not found.
Object* lookUp(Object& obj, std::string_view objName, std::string_view childName, std::string_view typeWord) {
    Object* found = obj.find(objName);
    if (found && !childName.empty()) found = found->find(childName);
    if (!found) logError("'{}' altında '{}' <{}> bulunamadı !", obj.name, objName, typeWord);
    return found;
}

// Lets a null from lookUp() through, so that the finders below can chain the two calls.
template <class T>
T* partOf(const Object* found) {
    return found ? found->get<T>() : nullptr;
}

}  // namespace

// The parameter types need their namespace: inside GetChild, the names Object, Text, Image and
// RectTransform mean these functions and would hide the types.
Object* GetChild::Object(brakmoor::Object& obj, std::string_view objName, std::string_view childName) {
    return lookUp(obj, objName, childName, "Object");
}

RectTransform* GetChild::RectTransform(brakmoor::Object& obj, std::string_view objName,
                                       std::string_view childName) {
    return partOf<brakmoor::RectTransform>(lookUp(obj, objName, childName, "Object"));
}

Text* GetChild::Text(brakmoor::Object& obj, std::string_view objName, std::string_view childName) {
    return partOf<brakmoor::Text>(lookUp(obj, objName, childName, "Text"));
}

Image* GetChild::Image(brakmoor::Object& obj, std::string_view objName, std::string_view childName) {
    return partOf<brakmoor::Image>(lookUp(obj, objName, childName, "Image"));
}

// Takes the same component as Image(); only the type word in the log differs.
Image* GetChild::RawImage(brakmoor::Object& obj, std::string_view objName, std::string_view childName) {
    return partOf<brakmoor::Image>(lookUp(obj, objName, childName, "RawImage"));
}

}  // namespace brakmoor
