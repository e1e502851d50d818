#pragma once
// TMPLangText — the localised caption of a mesh text (Kelvo::MeshText): the
// game's language key, shown in the mesh text of its object and refreshed
// with the other captions when the language changes.
#include "game/widgets/UILangText.h"

namespace Proj_vemt {

class TMPLangText final : public UILangText {
public:
    KELVO_FIELDS(TMPLangText, key)
};

} // namespace Proj_vemt
