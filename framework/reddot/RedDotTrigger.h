#pragma once
// RedDotTrigger — the declaration a trigger class carries: the game it
// belongs to and the red-dot type it answers for. Declarations are entered
// into one table when their file is linked, one line after the class:
//
//     class SignInDot : public Framework::RedDotTriggerBase { ... };
//     inline const bool kSignInDotDeclared =
//         Framework::RedDotTrigger::Declare<SignInDot>("Vemt", 3, "Proj_vemt.SignInDot");
//
// The module reads the table when it starts and makes one trigger of each
// class declared for the app's game.
#include "framework/reddot/RedDotTriggerBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Framework {

struct RedDotTrigger {
    std::string GameName;
    int RedDotType = 0;
    // The class's full name, for the log.
    std::string ClassName;
    std::function<std::unique_ptr<RedDotTriggerBase>()> Make;

    // Every declaration, in the order the classes were declared.
    static std::vector<RedDotTrigger>& Declared();

    template <class T>
    static bool Declare(std::string gameName, int redDotType, std::string className) {
        Declared().push_back({std::move(gameName), redDotType, std::move(className), [] { return std::make_unique<T>(); }});
        return true;
    }
};

inline std::vector<RedDotTrigger>& RedDotTrigger::Declared() {
    static std::vector<RedDotTrigger> table;
    return table;
}

} // namespace Framework
