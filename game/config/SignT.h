#pragma once
// SignT — the separator characters of ExtesionMethod's sign table, by index.
namespace Proj_vemt {

enum class SignT {
    AddSign = 0,     // +
    DownLineSign,    // _
    SemicolonSifg,   // ;
    SlashSign,       // /
    colonSign,       // :
    nativSign,       // -
    specialSign,     // #
    precentSign,     // %
    xSign,           // X
    dotSign,         // .
};

} // namespace Proj_vemt
