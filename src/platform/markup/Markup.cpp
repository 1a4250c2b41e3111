/*
 * Turns XML into a tree of Nodes in which the macro elements are gone and ${...} is worked out.
 * parse keeps a file's document and line starts; expandChildren hands each wanted child element to
 * expand, which changes the current Scope, walks other children through expandChildren again, or
 * adds a finished Node. Scopes live on the call stack and point outward to their users, so an
 * inner one must not outlast the call that made it. An Expander serves a single tree: Elements
 * point into its documents, and its depth count is not restored after a failure.
 */
#include "platform/markup/Markup.h"

#include <map>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "platform/markup/Expression.h"

namespace brakmoor {
namespace {

/// Deeper than this, a file or a style must be using itself.
constexpr int kDeepestNesting = 120;
// Bounds the count attribute alone; a word list or a set of rows brings its own length.
constexpr int kMostRepeats = 10000;

struct Document {
    std::shared_ptr<const std::string> name;
    pugi::xml_document xml;
    std::vector<std::ptrdiff_t> lineStarts{0};

    int lineAt(std::ptrdiff_t offset) const {
        return static_cast<int>(std::ranges::upper_bound(lineStarts, offset) - lineStarts.begin());
    }
};

// A light handle into a Document of the Expander, of no use once that is gone.
struct Element {
    const Document* document = nullptr;
    pugi::xml_node xml;
};

/// The names in force at one place. An included file or a style sees those of its user too.
struct Scope {
    const Scope* outer = nullptr;
    std::map<std::string, std::string, std::less<>> values;
    std::map<std::string, Element, std::less<>> styles;
    /// The element whose children a <Slot/> stands for, and the scope they were written in.
    Element slot;
    // Null in a scope that is not the body of a style or an included file; fillSlot passes over
    // those.
    const Scope* slotScope = nullptr;

    // The nearest scope that has the name wins, so an inner value hides an outer one without
    // changing it. The table argument picks values or styles.
    template <class Map>
    const typename Map::mapped_type* find(Map Scope::*table, std::string_view name) const {
        const auto found = (this->*table).find(name);
        if (found != (this->*table).end()) return &found->second;
        return outer ? outer->find(table, name) : nullptr;
    }
};

bool isCondition(std::string_view attribute) {
    return attribute == "if" || attribute == "unless";
}

class Expander {
public:
    explicit Expander(const Assets& assets) : assets_(assets) {}

    Node expandFile(const std::string& xml, const std::string& fileName) {
        const Element root = parse(xml, fileName);
        Scope scope;
        Node node = blankNode(root);
        for (const pugi::xml_attribute attribute : root.xml.attributes()) {
            // Worked out in the order written, so an attribute may use those before it.
            const std::string& value = scope.values[attribute.name()] =
                evaluate(root, attribute.value(), scope);
            // Marked as read, since a root's attribute may serve just as a value for the children,
            // and rejectUnread would otherwise fail on it.
            node.attributes.push_back({attribute.name(), value, true});
        }
        expandChildren(root, scope, node);
        return node;
    }

private:
    static Node blankNode(Element element) {
        Node node;
        node.tag = element.xml.name();
        // Shared ownership keeps the file's name alive in the nodes after the Expander and its
        // documents are gone.
        node.file = element.document->name;
        node.line = element.document->lineAt(element.xml.offset_debug());
        return node;
    }

    [[noreturn]] static void fail(Element element, std::string_view problem) {
        blankNode(element).fail(problem);
    }

    static std::string evaluate(Element element, std::string_view text, const Scope& scope) {
        if (!contains(text, "${")) return std::string(text);
        try {
            return substitute(text, [&](std::string_view name) { return scope.find(&Scope::values, name); });
        } catch (const std::invalid_argument& error) {
            // The error from substitute knows neither file nor line; the element supplies both.
            fail(element, fmt::format("in \"{}\": {}", text, error.what()));
        }
    }

    static std::string valueOf(Element element, const char* name, const Scope& scope) {
        return evaluate(element, element.xml.attribute(name).value(), scope);
    }

    // An absent attribute reads as empty text, which is false. That suits "unless", but would drop
    // every element without an "if", so "if" is first tested for being there.
    static bool isWanted(Element element, const Scope& scope) {
        return (!element.xml.attribute("if") || isTruthy(valueOf(element, "if", scope))) &&
               !isTruthy(valueOf(element, "unless", scope));
    }

    static void define(Element element, Scope& scope) {
        for (const pugi::xml_attribute attribute : element.xml.attributes()) {
            if (isCondition(attribute.name())) continue;
            // Worked out before the name gets its entry, so a Define may build on an outer value:
            // with gap 8 outside, gap="${gap * 2}" gives 16 inside.
            std::string value = evaluate(element, attribute.value(), scope);
            scope.values[attribute.name()] = std::move(value);
        }
    }

    Element parse(const std::string& xml, const std::string& fileName) {
        // Entries of a std::map stay in place when others are added; Elements of files parsed
        // earlier rely on that.
        Document& document = documents_[fileName];
        document.name = std::make_shared<const std::string>(fileName);
        for (std::size_t at = 0; (at = xml.find('\n', at)) != std::string::npos;) {
            // The increment steps past the line break, so the stored offset is where the next line
            // starts and the search goes on from there.
            document.lineStarts.push_back(static_cast<std::ptrdiff_t>(++at));
        }
        const pugi::xml_parse_result result = document.xml.load_buffer(xml.data(), xml.size());
        if (!result) {
            throw LoadError(
                fmt::format("{}:{}: {}", fileName, document.lineAt(result.offset), result.description()));
        }
        return {&document, document.xml.document_element()};
    }

    /// The root of the file that the element's `src` names.
    Element open(Element element, const Scope& scope) {
        const std::string fileName = valueOf(element, "src", scope) + ".xml";
        // A file is parsed once however often it is used, the first file included.
        if (const auto known = documents_.find(fileName); known != documents_.end()) {
            return {&known->second, known->second.xml.document_element()};
        }
        if (!assets_.find(fileName)) fail(element, fmt::format("finds no file \"{}\"", fileName));
        return parse(assets_.read(fileName), fileName);
    }

    void expandChildren(Element element, Scope& scope, Node& into) {
        // Ends the recursion of a file that includes itself, or of a style whose children use that
        // style, before the stack runs out.
        if (++depth_ > kDeepestNesting) fail(element, "is nested without end");
        for (const pugi::xml_node child : element.xml.children()) {
            if (child.type() != pugi::node_element) {
                // pugixml drops comments and blank text by default, so what is not an element is
                // text. The pieces are joined, and their places between the child elements are
                // lost.
                into.text += evaluate(element, child.value(), scope);
            } else if (const Element next{element.document, child}; isWanted(next, scope)) {
                expand(next, scope, into);
            }
        }
        --depth_;
    }

    void expand(Element element, Scope& scope, Node& into) {
        const std::string_view tag = element.xml.name();
        if (tag == "Define") {
            define(element, scope);
        } else if (tag == "Style") {
            // Kept unexpanded: its values are worked out anew for each element that uses it. The
            // same name again in this scope replaces the style.
            scope.styles[valueOf(element, "name", scope)] = element;
        } else if (tag == "Use") {
            // The user's own scope is passed on, so what the file defines stays in force for the
            // elements that follow. Group does the same; Include does not.
            expandChildren(open(element, scope), scope, into);
        } else if (tag == "Group") {
            expandChildren(element, scope, into);
        } else if (tag == "Include") {
            include(element, scope, into);
        } else if (tag == "Repeat") {
            repeat(element, scope, into);
        } else if (tag == "Slot") {
            fillSlot(element, scope, into);
        } else if (tag != "each") {
            // The rows of a Repeat also pass through expand, since its children are walked as a
            // whole in each pass, and the test above keeps them from becoming nodes.
            into.children.push_back(styledNode(element, scope));
        }
    }

    void include(Element element, const Scope& scope, Node& into) {
        const Element root = open(element, scope);
        Scope inner{.outer = &scope, .slot = element, .slotScope = &scope};
        for (const pugi::xml_attribute given : element.xml.attributes()) {
            const std::string_view name = given.name();
            if (name == "src" || isCondition(name)) continue;
            if (!root.xml.attribute(given.name())) {
                fail(element,
                     fmt::format("gives \"{}\", which {} does not declare", name, *root.document->name));
            }
            // Worked out in the user's scope, so a parameter given earlier in the same Include is
            // not yet visible here.
            inner.values[given.name()] = evaluate(element, given.value(), scope);
        }
        // Defaults come after all the given values and see them. If the root declares width="100"
        // half="${width / 2}" and the user gives width="60", half becomes 30.
        for (const pugi::xml_attribute declared : root.xml.attributes()) {
            if (inner.values.contains(declared.name())) continue;
            inner.values.emplace(declared.name(), evaluate(root, declared.value(), inner));
        }
        expandChildren(root, inner, into);
    }

    // Count, list and rows may stand together and share one index: count="2" with in="a b" makes
    // four passes, numbered 0 to 3.
    void repeat(Element element, const Scope& scope, Node& into) {
        const std::string variable = element.xml.attribute("as").as_string("index");
        int index = 0;
        const auto pass = [&](std::string value, pugi::xml_node row = {}) {
            // A new scope for each pass, so that a Define in one does not reach the next.
            Scope inner{.outer = &scope};
            inner.values["index"] = std::to_string(index++);
            inner.values[variable] = std::move(value);
            // Without a row the node is empty and nothing is defined. A row's attributes come
            // last, so they can use the index and the loop's variable.
            define({element.document, row}, inner);
            expandChildren(element, inner, into);
        };

        if (element.xml.attribute("count")) {
            int count = 0;
            if (!parseValue(valueOf(element, "count", scope), count) || count > kMostRepeats) {
                fail(element, "needs a whole number as its count");
            }
            // pass raises the index. A count of zero or less makes no pass.
            while (index < count) {
                pass(std::to_string(index));
            }
        }
        const std::string list = valueOf(element, "in", scope);
        for (const std::string_view word : words(list)) {
            pass(std::string(word));
        }
        for (const pugi::xml_node row : element.xml.children("each")) {
            // The condition is tested in the scope around the Repeat, before this pass has its
            // index.
            if (isWanted({element.document, row}, scope)) pass(std::to_string(index), row);
        }
    }

    void fillSlot(Element element, const Scope& scope, Node& into) {
        const Scope* owner = &scope;
        while (owner && !owner->slotScope) {
            owner = owner->outer;
        }
        if (!owner) fail(element, "stands outside a style or an included file");
        // The children see the names of the place where they were written, not those of the style
        // or file around the Slot. A Slot among them therefore looks further out for its own
        // owner, instead of finding this one again.
        Scope inner{.outer = owner->slotScope};
        expandChildren(owner->slot, inner, into);
    }

    /// The styles that an element names, each after those it builds on.
    static void collectStyles(Element element, const Scope& scope, std::vector<Element>& styles, int depth) {
        if (depth > kDeepestNesting) fail(element, "builds on itself");
        const std::string names = valueOf(element, "style", scope);
        for (const std::string_view name : words(names)) {
            const Element* style = scope.find(&Scope::styles, name);
            if (!style) fail(element, fmt::format("knows no style \"{}\"", name));
            // The styles it builds on go in first, and each style just once. If b builds on a,
            // both "a b" and "b a" give a, then b, so b wins either way.
            collectStyles(*style, scope, styles, depth + 1);
            if (std::ranges::count(styles, style->xml, &Element::xml) == 0) styles.push_back(*style);
        }
    }

    Node styledNode(Element element, const Scope& scope) {
        Node node = blankNode(element);
        for (const pugi::xml_attribute attribute : element.xml.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "style" || isCondition(name)) continue;
            node.attributes.push_back({attribute.name(), evaluate(element, attribute.value(), scope)});
        }

        std::vector<Element> styles;
        collectStyles(element, scope, styles, 0);
        bool slotted = false;
        if (!styles.empty()) {
            // The style's children see the element's values through this scope, while a Slot in
            // them leads back to the element and the scope around it.
            Scope styleScope{.outer = &scope, .slot = element, .slotScope = &scope};
            applyStyles(styles, styleScope, node);
            for (const Element& style : styles) {
                expandChildren(style, styleScope, node);
                // A Slot at any depth in a style means that the element's children are placed
                // there. Without this test they would be added a second time below.
                slotted |=
                    !style.xml.find_node([](auto inner) { return inner.name() == std::string_view("Slot"); })
                         .empty();
            }
        }
        if (!slotted) {
            Scope inner{.outer = &scope};
            expandChildren(element, inner, node);
        }
        return node;
    }

    /// Adds the styles' attributes to the node's own, and makes them all values of the scope. A style's
    /// attribute may use those of the element and those declared before it.
    static void applyStyles(const std::vector<Element>& styles, Scope& scope, Node& node) {
        // Own attributes go in first, so that the styles' expressions can use them.
        for (const Node::Attribute& own : node.attributes) {
            scope.values[own.name] = own.value;
        }
        for (const Element& style : styles) {
            for (const pugi::xml_attribute declared : style.xml.attributes()) {
                const std::string_view name = declared.name();
                if (name == "name" || name == "style" || isCondition(name)) continue;
                // What a style declares may be only a parameter for its children, so nobody need read it.
                const auto known = std::ranges::find(node.attributes, name, &Node::Attribute::name);
                if (known != node.attributes.end()) {
                    known->wasRead = true;
                    continue;
                }
                const auto declares = [&](const Element& other) {
                    // For pugixml, empty() means that the attribute is absent. One written as
                    // icon="" still counts as declared and can override an earlier style.
                    return !other.xml.attribute(declared.name()).empty();
                };
                // The last style that declares the attribute wins, yet its value is set where the
                // name first appears. With size="10" half="${size / 2}" in the first style and
                // size="20" in the second, size is 20 before half is worked out, and half is 10.
                const Element& winner = *std::find_if(styles.rbegin(), styles.rend(), declares);
                node.attributes.push_back({declared.name(), valueOf(winner, declared.name(), scope), true});
                scope.values[declared.name()] = node.attributes.back().value;
            }
        }
    }

    const Assets& assets_;
    std::map<std::string, Document> documents_;
    int depth_ = 0;
};

}  // namespace

Node loadMarkup(const Assets& assets, std::string_view name) {
    const std::string fileName = std::string(name) + ".xml";
    return parseMarkup(assets, assets.read(fileName), fileName);
}

Node parseMarkup(const Assets& assets, const std::string& xml, const std::string& fileName) {
    return Expander(assets).expandFile(xml, fileName);
}

}  // namespace brakmoor
