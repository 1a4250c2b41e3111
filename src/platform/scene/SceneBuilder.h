// Turns expanded XML into objects: builds the tree, binds every component, links the actions, and only
// then lets anything come alive.
#pragma once

#include "platform/markup/Node.h"
#include "platform/scene/Action.h"

namespace brakmoor {

class SceneBuilder {
public:
    /// Builds the root's children under `parent`.
    static void buildScene(const std::shared_ptr<const Node>& root, Object& parent);
    /// Builds one element. With a `prototype`, the new object takes its name, switch and transform.
    static Object& buildObject(const std::shared_ptr<const Node>& node, Object* parent,
                               const Object* prototype = nullptr);
    static Object& buildCopy(const Object& prototype, Object* parent);

    /// For Bindings: the action is linked once every component has offered its handlers.
    void linkLater(Action& action, Object& sender, const Node& node, std::string_view written);

private:
    struct Part {
        Component* component;
        const Node* node;
    };
    struct Link {
        Action* action;
        const Node* node;
        std::string kind;
    };

    explicit SceneBuilder(std::shared_ptr<const Node> document) : document_(std::move(document)) {}

    void fill(Object& object, const Node& node);
    void fillChildren(Object& object, const Node& node);
    void addKind(Object& object, const Node& node, const std::string& kind, std::vector<std::string>& added);
    void bindAll();
    static void link(const Link& link);

    std::shared_ptr<const Node> document_;
    std::vector<Part> parts_;
    std::vector<Link> links_;
    std::vector<const Node*> elements_;
};

}  // namespace brakmoor
