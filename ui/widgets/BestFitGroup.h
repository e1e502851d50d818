#pragma once
// BestFitGroup — neighbouring labels that fit their text by best fit share
// one size, the smallest any of them fits at, so a row of labels never shows
// two sizes side by side (18 px beside 24 px). It sits on the row's parent
// and names the labels by path below it. Each label keeps its own best-fit
// range; the group only lowers its largest size to the shared one. A label
// tells its changes by its change version (text, size, language, box, shown
// or hidden); a frame in which none changed costs one number per label, and
// a fit measures again only the labels that changed. Hidden labels and labels
// without best fit take no part.
#include "engine/io/Record.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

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

    // The size the shown labels share; 0 before a fit or with none shown.
    int sharedSize() const { return sharedSize_; }
    // How many times a label was measured so far (a fit measures only the
    // labels that changed since the last one).
    int measuredLabels() const { return measuredLabels_; }

protected:
    void LateUpdate() override;

private:
    struct Member {
        Kelvo::ObjectRef<Kelvo::Text> text;
        int largest = 0;      // its own best-fit maximum, as authored
        int alone = 0;        // the size it fits at on its own; 0 when it takes no part
        unsigned seen = 0;    // its change version after the last fit
        bool measured = false;
    };

    void Resolve();
    // Measures the members that changed; true when any did.
    bool Measure();
    void Share();

    std::vector<Member> members_;
    bool resolved_ = false;
    int sharedSize_ = 0;
    int measuredLabels_ = 0;
};

} // namespace Framework
