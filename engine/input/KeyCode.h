#pragma once
// Kelvo::KeyCode — keyboard keys, valued as SDL keycodes so any SDL key maps
// straight through. The phone's back key arrives as Escape.
#include <SDL2/SDL_keycode.h>
#include <cstdint>

namespace Kelvo {

enum class KeyCode : std::int32_t {
    None = 0,
    Backspace = SDLK_BACKSPACE,
    Tab = SDLK_TAB,
    Return = SDLK_RETURN,
    Escape = SDLK_ESCAPE,
    Space = SDLK_SPACE,
    Delete = SDLK_DELETE,
    Alpha0 = SDLK_0, Alpha1 = SDLK_1, Alpha2 = SDLK_2, Alpha3 = SDLK_3, Alpha4 = SDLK_4,
    Alpha5 = SDLK_5, Alpha6 = SDLK_6, Alpha7 = SDLK_7, Alpha8 = SDLK_8, Alpha9 = SDLK_9,
    A = SDLK_a, B = SDLK_b, C = SDLK_c, D = SDLK_d, E = SDLK_e, F = SDLK_f, G = SDLK_g, H = SDLK_h,
    I = SDLK_i, J = SDLK_j, K = SDLK_k, L = SDLK_l, M = SDLK_m, N = SDLK_n, O = SDLK_o, P = SDLK_p,
    Q = SDLK_q, R = SDLK_r, S = SDLK_s, T = SDLK_t, U = SDLK_u, V = SDLK_v, W = SDLK_w, X = SDLK_x,
    Y = SDLK_y, Z = SDLK_z,
    BackQuote = SDLK_BACKQUOTE,
    F1 = SDLK_F1, F2 = SDLK_F2, F3 = SDLK_F3, F4 = SDLK_F4, F5 = SDLK_F5, F6 = SDLK_F6,
    F7 = SDLK_F7, F8 = SDLK_F8, F9 = SDLK_F9, F10 = SDLK_F10, F11 = SDLK_F11, F12 = SDLK_F12,
    UpArrow = SDLK_UP, DownArrow = SDLK_DOWN, LeftArrow = SDLK_LEFT, RightArrow = SDLK_RIGHT,
    LeftShift = SDLK_LSHIFT, RightShift = SDLK_RSHIFT, LeftControl = SDLK_LCTRL, RightControl = SDLK_RCTRL,
    LeftAlt = SDLK_LALT, RightAlt = SDLK_RALT,
    // Android's back button (SDL reports it as AC_BACK) is folded into Escape.
};

} // namespace Kelvo
