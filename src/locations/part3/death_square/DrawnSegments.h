#pragma once

#include "locations/part3/death_square/WebLineController.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <vector>

namespace game {

// The drawn segments of a drawing puzzle as line objects: copies of a template, each a child of
// the dot it starts from, kept in step with the rules' segments.
class DrawnSegments {
public:
    plat::Handle<WebLineController> prefab;

    // Segments of the rules (start, end, dot); dotObject gives the object of a dot.
    template <class Segment>
    void sync(const std::vector<Segment>& segments, const std::function<plat::GameObject*(int)>& dotObject) {
        std::size_t keep = 0;
        while (keep < lines_.size() && keep < segments.size() && lines_[keep].dot == segments[keep].dot &&
               lines_[keep].line) {
            ++keep;
        }
        destroyFrom(keep);
        for (std::size_t k = lines_.size(); k < segments.size(); ++k) {
            lines_.push_back({make(dotObject(segments[k].dot)), segments[k].dot});
        }
        for (std::size_t k = 0; k < segments.size(); ++k) {
            if (WebLineController* line = lines_[k].line.get()) {
                line->SetPoint(0, glm::vec3(segments[k].start, 0.0f));
                line->SetPoint(1, glm::vec3(segments[k].end, 0.0f));
            }
        }
    }
    // Every line object destroyed.
    void clear() { destroyFrom(0); }
    std::size_t count() const { return lines_.size(); }

private:
    struct Line {
        plat::Handle<WebLineController> line;
        int dot = -1;
    };
    plat::Handle<WebLineController> make(plat::GameObject* parent);
    void destroyFrom(std::size_t first);

    std::vector<Line> lines_;
};

} // namespace game
