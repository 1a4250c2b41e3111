// Reads the XML that scenes, layouts and recipes are written in, and expands what saves writing twice.
//
//   ${name}  ${i * 20 + 5}              In any attribute or text; see Expression.h.
//   <Define gap="8" amber="#ffb020"/>   Names values for the elements that follow.
//   <Use src="ui/styles"/>              Brings in the Defines and Styles of assets/ui/styles.xml.
//   <Include src="ui/card" title="x"/>  Stands for the children of that file's root. The root's attributes
//                                       declare the parameters and their defaults.
//   <Style name="gray" style="button" icon="">…</Style>
//                                       Attributes and children for every element with style="gray" (several
//                                       names may be given; later ones and the element's own attributes win).
//                                       Inside the style's children, the element's attributes are ${values}.
//   <Slot/>                             In a style or an included file: the user's own children go here.
//   <Repeat count="5" as="i">           Also in="a b c", or rows <each x="1" y="2"/> among its children.
//                                       ${index} counts from 0 in all three.
//   <Group>                             Stands for its children; useful with `if`.
//   if="${icon}"  unless="${i == 0}"    On any element. Empty, "0" and "false" count as false.
#pragma once

#include <string_view>

#include "platform/base/Assets.h"
#include "platform/markup/Node.h"

namespace brakmoor {

/// The expanded root of the asset `name` + ".xml". The root's attributes are ${values} for its children.
Node loadMarkup(const Assets& assets, std::string_view name);

/// The same for XML held in memory; `fileName` is only for messages.
Node parseMarkup(const Assets& assets, const std::string& xml, const std::string& fileName);

}  // namespace brakmoor
