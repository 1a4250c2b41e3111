// What the drop-down lists share: a box with a "label" that opens a "list" of rows over everything else.
#pragma once

#include "platform/ui/widgets/Widget.h"

namespace brakmoor {

class ScrollView;
class Text;

class DropDown : public Widget {
public:
    /// Chooses the row with that value; without one, nothing changes.
    void setValue(std::string_view newValue);
    bool isOpen() const { return isOpen_; }
    void close();
    void click() override { isOpen_ ? close() : open(); }

protected:
    struct Option {
        std::string value;
        Handle<Object> row;
    };

    void bind(Bindings& scene) override;
    void update() override { showFeedback(); }

    /// Makes the rows, unless that has been done.
    virtual void Init() = 0;
    virtual void optionSelected(const Option& option) = 0;
    /// A copy of the "item", with a "label" to fill in.
    Object& addRow(const std::string& optionValue);

    std::string value_;
    std::vector<Option> selectBoxOptions;
    Handle<Text> label;
    Action eventListener;

private:
    void open();
    void resizeContents();
    Object& findCanvasParent() const;

    float maxHeight = 320.f;
    Handle<Object> listItem;
    Handle<RectTransform> bg;
    Handle<ScrollView> list;
    bool isOpen_ = false;
};

}  // namespace brakmoor
