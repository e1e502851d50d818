#pragma once
// IProcedureManager — the owner type of the procedure machine; the
// machine's full name is this type's name.
#include <string_view>

namespace Framework {

class ProcedureBase;

class IProcedureManager {
public:
    static constexpr const char* TypeName = "Framework.Procedure.IProcedureManager";
    virtual ~IProcedureManager() = default;

    virtual ProcedureBase* CurrentProcedure() const = 0;
    virtual float CurrentProcedureTime() const = 0;
    virtual void StartProcedure(std::string_view procedureType) = 0;
    virtual bool HasProcedure(std::string_view procedureType) const = 0;
    virtual ProcedureBase* GetProcedure(std::string_view procedureType) const = 0;
};

} // namespace Framework
