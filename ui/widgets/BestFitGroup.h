#pragma once
// BestFitGroup — neighbouring labels that fit their text by best fit share
// one size, the smallest any of them fits at, so a row of labels never shows
// two sizes side by side (18 px beside 24 px). It sits on the row's parent
// and names the labels by path below it. Each label keeps its own best-fit
// range; the group only lowers its largest size to the shared one, and
// fits again whenever a label's text, language or box changes. Hidden labels
// and labels without best fit take no part.
#include "engine/io/Record.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace Kelvo {
class Text;
}

namespace Framework {

class BestFitGroup : public Kelvo::Component {
public:
    std::vector<std::string> labels; // paths below this object ("btnMove/txt")

    KELVO_FIELDS(BestFitGroup, labels)

    // Fits the labels now; LateUpdate does it before a frame is drawn.
    void Fit();
    // The size the shown labels share; 0 before a fit or with none shown.
    int sharedSize() const { return sharedSize_; }

protected:
    void LateUpdate() override;

private:
    struct Member {
        Kelvo::ObjectRef<Kelvo::Text> text;
        int largest = 0; // its own best-fit maximum, as authored
    };
    // What a fit depends on, per label.
    struct Seen {
        std::string text, language;
        glm::vec2 box{0};
        bool shown = false;
        bool operator==(const Seen&) const = default;
    };

    void Resolve();
    std::vector<Seen> Look() const;

    std::vector<Member> members_;
    bool resolved_ = false;
    std::vector<Seen> fitted_;
    int sharedSize_ = 0;
};

} // namespace Framework
