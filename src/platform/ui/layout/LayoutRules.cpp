/*
 * Reads the layout rules of one markup node. The anchors come first, because the default pivot is
 * derived from them; then come the lengths, and last the rules for children, which are read only
 * if the node has a flow.
 */
#include "platform/ui/layout/LayoutRules.h"

#include "platform/markup/Node.h"

namespace brakmoor {
namespace {

struct AnchorWord {
    std::string_view word;
    int axis;
    float low;
    float high;
};

constexpr AnchorWord kAnchorWords[] = {
    {"left", 0, 0.f, 0.f},   {"right", 0, 1.f, 1.f}, {"wide", 0, 0.f, 1.f},
    {"bottom", 1, 0.f, 0.f}, {"top", 1, 1.f, 1.f},   {"tall", 1, 0.f, 1.f},
    {"fill", 0, 0.f, 1.f},   {"fill", 1, 0.f, 1.f},  {"center", 0, 0.5f, 0.5f},
};

void readAnchor(const Node& node, LayoutRules& rules) {
    const std::string anchor = node.get("anchor", std::string("center"));
    for (const std::string_view word : split(anchor, '-')) {
        bool known = false;
        // Runs through the whole table, since "fill" has an entry for either axis. "top-left" sets
        // both anchors to (0, 1).
        for (const AnchorWord& entry : kAnchorWords) {
            if (entry.word != word) continue;
            rules.anchorMin[entry.axis] = entry.low;
            rules.anchorMax[entry.axis] = entry.high;
            known = true;
        }
        if (!known) node.fail("'" + anchor + "' is no anchor");
    }
    // Explicit numbers win over the words: first the lower left corner, then the upper right.
    if (Vec4 shares; node.read("anchors", shares)) {
        rules.anchorMin = {shares.x, shares.y};
        rules.anchorMax = {shares.z, shares.w};
    }
    // Halfway between the anchors by default, so a child anchored "top-left" has its pivot in its
    // own top left corner and lies within the parent.
    rules.pivot = node.get("pivot", (rules.anchorMin + rules.anchorMax) * 0.5f);
}

/// A number, or "auto" to undo the size that a style gave.
void readLength(const Node& node, std::string_view name, float& length) {
    if (node.get(name, std::string()) == "auto") {
        length = kAuto;
    } else {
        node.read(name, length);
    }
}

}  // namespace

bool parseValue(std::string_view text, Insets& insets) {
    if (Vec2 both; parseValue(text, both)) {
        insets = {both, both};
        return true;
    }
    Vec4 each;
    if (!parseValue(text, each)) return false;
    // Four numbers run left, top, right, bottom: 1, 2, 3, 4 become low (1, 4) and high (3, 2).
    insets = {{each.x, each.w}, {each.z, each.y}};
    return true;
}

void LayoutRules::read(const Node& node) {
    readAnchor(node, *this);
    node.read("size", size);
    // Read after "size", so that a single length can override it.
    readLength(node, "width", size.x);
    readLength(node, "height", size.y);
    node.read("minWidth", minSize.x);
    node.read("minHeight", minSize.y);
    node.read("maxWidth", maxSize.x);
    node.read("maxHeight", maxSize.y);
    node.read("margin", margin);
    node.read("grow", grow);
    node.read("floating", floating);

    // Without the attribute, the tag itself may name the flow.
    flow = node.get("flow", parseEnum<Flow>(node.tag).value_or(Flow::None));
    if (flow == Flow::None) return;
    node.read("padding", padding);
    node.read("gap", gap);
    node.read("justify", justify);
    node.read("align", align);
    if (flow != Flow::Grid) return;
    // At least one, as the Arranger divides by it.
    columns = std::max(node.get<int>("columns"), 1);
    cell = node.get<Vec2>("cell");
}

}  // namespace brakmoor
