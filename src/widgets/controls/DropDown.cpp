/*
 * Opens a list of rows above the rest of the canvas and passes the chosen one to the derived
 * class. A click on a row and a call from outside both go through setValue(), which makes the rows
 * if needed, closes the list and calls optionSelected(). value_ is only read here; changing it is
 * up to that override.
 */
#include "widgets/controls/DropDown.h"

#include "platform/scene/Bindings.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/ScrollView.h"

namespace brakmoor {
namespace {

/// Units that an open list keeps from its box and from the screen's lower edge.
constexpr float kClearance = 6.f;

}  // namespace

void DropDown::bind(Bindings& scene) {
    Widget::bind(scene);
    scene.value("value", value_);
    scene.value("listHeight", maxHeight);
    scene.reference("label", label);
    scene.reference("bg", bg);
    scene.reference("list", list);
    scene.reference("item", listItem);
    scene.handler("close", &DropDown::close);
    bindAction(scene, "onChange", eventListener);
}

// The click handler keeps its own copy of the value, since the argument may be gone by the time of
// a click. It finds the row again by that value, so values should be unique: of two equal ones,
// the first is chosen.
Object& DropDown::addRow(const std::string& optionValue) {
    Object& row = instantiate(*listItem, &list->content().object());
    row.name = optionValue;
    row.setActive(true);
    row.get<Button>()->addClickHandler([this, optionValue] { setValue(optionValue); });
    selectBoxOptions.push_back({optionValue, row});
    return row;
}

// Init() runs on each call and must therefore do nothing once the rows exist. The option handed on
// is a reference into selectBoxOptions, so an override must not add rows while it uses it.
void DropDown::setValue(std::string_view newValue) {
    Init();
    const auto option = std::ranges::find(selectBoxOptions, newValue, &Option::value);
    if (option == selectBoxOptions.end()) return;
    close();
    optionSelected(*option);
}

// Starts from the box, which stays in its place, and not from the list, which open() moves.
Object& DropDown::findCanvasParent() const {
    return object().getInParents<Canvas>()->object();
}

void DropDown::open() {
    isOpen_ = true;
    // The order matters: each part becomes the last sibling in turn, so the list ends up in front
    // of bg.
    for (Object* part : {&bg->object(), &list->object()}) {
        part->setParent(&findCanvasParent());
        part->moveToLastSibling();
        part->setActive(true);
    }
    resizeContents();
    for (const Option& option : selectBoxOptions) {
        option.row->find("current")->setActive(option.value == value_);
        if (option.value == value_) list->reveal(*option.row->get<RectTransform>());
    }
}

void DropDown::resizeContents() {
    const Rect box = rectTransform().worldRect();
    const float height = std::min(list->content().size().y, maxHeight);
    list->rectTransform().setSize({box.size.x, height});
    // The list hangs below the box unless the screen ends first. With a height of 320, a box whose
    // lower edge is at 500 gives 500 - 6 - 320 = 174 and a centre at 334; one at 100 gives -226,
    // which is raised to 6, so the list then overlaps the box.
    list->rectTransform().centerOn(
        {box.center().x, std::max(box.min.y - kClearance - height, kClearance) + height / 2});
}

void DropDown::close() {
    isOpen_ = false;
    bg->object().setActive(false);
    list->object().setActive(false);
}

}  // namespace brakmoor
