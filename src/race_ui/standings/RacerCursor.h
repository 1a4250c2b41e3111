// One rider's marks on the race display: a row in the list, a point on the progress bar and a marker that
// floats over the bike. See assets/ui/race/parts/riders.xml.
#pragma once

#include "core/racing/RaceCatalogue.h"
#include "platform/scene/Object.h"

namespace brakmoor {

class Bindings;
class RectTransform;
class Text;

/// The hidden objects that a cursor's three marks are copied from.
struct CursorTemplates {
    Handle<Object> listItem;
    Handle<Object> progressPoint;
    Handle<Object> racerCursor;

    void bind(Bindings& scene);
};

class RacerCursor {
public:
    RacerCursor(const CursorTemplates& templates, const AvatarData& avatar, bool isPlayer);

    const std::string& name() const { return name_; }

    /// Back to how it looks at the start.
    void reset();
    /// Also moves the row to that place in the list.
    void showPosition(int position);
    /// From 0 to 1 along the bar; outside that the point is hidden.
    void showProgress(float share);
    /// Floats the marker over that place while it is a little ahead of the player; `gap` is in kilometres.
    void showMarker(Vec3 place, float gap);
    void showFinished();
    void showEliminated();

private:
    void tintRow(Color color);

    std::string name_;
    bool isPlayer_;
    Handle<Object> row_;
    Handle<RectTransform> point_;
    Handle<RectTransform> marker_;
    Handle<Text> listPos_;
    Handle<Text> racerPos_;
    int position_ = 0;
};

}  // namespace brakmoor
