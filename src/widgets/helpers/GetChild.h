// Finds a named part of a screen. A missing one is logged as an error and gives null; so does, without a
// message, one that lacks the component.
#pragma once

#include <string_view>

#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace brakmoor::GetChild {

// `objName` is a name or a path below `obj`, and `childName` a further one below that.
brakmoor::Object* Object(brakmoor::Object& obj, std::string_view objName, std::string_view childName = {});
brakmoor::RectTransform* RectTransform(brakmoor::Object& obj, std::string_view objName,
                                       std::string_view childName = {});
brakmoor::Text* Text(brakmoor::Object& obj, std::string_view objName, std::string_view childName = {});
brakmoor::Image* Image(brakmoor::Object& obj, std::string_view objName, std::string_view childName = {});
/// An image that shows a texture.
brakmoor::Image* RawImage(brakmoor::Object& obj, std::string_view objName, std::string_view childName = {});

}  // namespace brakmoor::GetChild
