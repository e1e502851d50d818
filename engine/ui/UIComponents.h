#pragma once
// Kelvo::UIComponents — registers every UI component type with the
// ComponentRegistry, so templates name them ("Image", "Button", ...). Linking
// Canvas does it before main; calling it again does nothing. Also hooks the
// UI renderer into the render pipeline.
namespace Kelvo {

class UIComponents {
public:
    static bool Register();
};

} // namespace Kelvo
