/*
 * Registers the UI component types by name and installs the UI renderer, at most once per process.
 * The work sits in the initialiser of a function-local static, so the first call does it and later
 * calls just return the stored true. Canvas.cpp calls it to initialise a namespace-scope constant,
 * which is how it comes to run before main.
 */
#include "engine/ui/UIComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UIRenderer.h"
#include "engine/ui/effects/Shadow.h"
#include "engine/ui/effects/VerticalGradient.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/MeshText.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Kelvo {

// Because it can run during static initialisation, nothing reached from here may count on
// namespace-scope objects of other source files being constructed already; their order across
// files is not fixed.
bool UIComponents::Register() {
    // The language runs this initialiser once even if several threads make the first call. Nothing
    // inside may call Register again: re-entering the initialiser of a static is undefined
    // behaviour.
    static const bool registered = [] {
        // The string is what templates refer to, and it is independent of the C++ type name: after
        // renaming a class, keep its string or templates that use it stop matching.
        ComponentRegistry::Register<RectTransform>("RectTransform");
        ComponentRegistry::Register<Canvas>("Canvas");
        ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
        ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
        ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
        ComponentRegistry::Register<EventSystem>("EventSystem");
        ComponentRegistry::Register<Image>("Image");
        ComponentRegistry::Register<RawImage>("RawImage");
        ComponentRegistry::Register<Text>("Text");
        ComponentRegistry::Register<MeshText>("MeshText");
        ComponentRegistry::Register<Button>("Button");
        ComponentRegistry::Register<Toggle>("Toggle");
        ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
        ComponentRegistry::Register<Slider>("Slider");
        ComponentRegistry::Register<Scrollbar>("Scrollbar");
        ComponentRegistry::Register<ScrollRect>("ScrollRect");
        ComponentRegistry::Register<InputField>("InputField");
        ComponentRegistry::Register<Dropdown>("Dropdown");
        ComponentRegistry::Register<Shadow>("Shadow");
        ComponentRegistry::Register<Outline>("Outline");
        ComponentRegistry::Register<VerticalGradient>("VerticalGradient");
        ComponentRegistry::Register<Mask>("Mask");
        ComponentRegistry::Register<RectMask2D>("RectMask2D");
        ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
        ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
        ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
        ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
        ComponentRegistry::Register<AspectRatioFitter>("AspectRatioFitter");
        ComponentRegistry::Register<LayoutElement>("LayoutElement");
        // Kept inside the lambda so that the renderer, too, is installed only by the first call.
        UIRenderer::Install();
        return true;
    }();
    return registered;
}

} // namespace Kelvo
