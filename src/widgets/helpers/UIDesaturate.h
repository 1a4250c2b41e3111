// Greys out the images of something that is locked, and brings their colour back.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "platform/ui/graphics/Image.h"

namespace brakmoor::UIDesaturate {

using Names = std::initializer_list<std::string_view>;

inline void setGrey(const Object& obj, bool grey) {
    if (Image* image = obj.get<Image>()) image->desaturated = grey;
}

/// Only the direct children with one of the names.
inline void setChildrenGrey(const Object& rootObj, Names childNames, bool grey) {
    for (const Object& child : rootObj.children()) {
        if (std::ranges::count(childNames, child.name) > 0) setGrey(child, grey);
    }
}

inline void Desaturate(const Object& obj) {
    setGrey(obj, true);
}
inline void Saturate(const Object& obj) {
    setGrey(obj, false);
}
inline void DesaturateChilds(const Object& rootObj, Names childNames) {
    setChildrenGrey(rootObj, childNames, true);
}
inline void SaturateChilds(const Object& rootObj, Names childNames) {
    setChildrenGrey(rootObj, childNames, false);
}

}  // namespace brakmoor::UIDesaturate
