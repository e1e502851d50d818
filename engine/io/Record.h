/*
 * Turns one list of member names into a pair of nlohmann conversions, to_json and from_json, so a
 * struct can be stored in a JSON value or fetched from one, alone or nested in another record.
 * KELVO_RECORD and KELVO_FIELDS paste one Write or Read call per name through KELVO_FOR_EACH, and
 * overloads in RecordField treat plain and std::optional members differently. Writing starts from
 * a fresh object; reading changes the given struct in place, which is how defaults survive. The
 * library finds both functions by argument-dependent lookup, so KELVO_RECORD has to stand in the
 * struct's own namespace.
 */
#pragma once
// Records: plain structs read from and written to JSON by exact field name,
// members written in declaration order.
//
//   struct LevelData { int level = 1; std::int64_t coins = 0; std::optional<std::string> nick; };
//   KELVO_RECORD(LevelData, level, coins, nick)      // at namespace scope, after the struct
//
// Reading keeps the default of every member the JSON lacks, so an absent
// member is told from an empty one ("" or []). A std::optional member is
// left out when empty and read back as empty when absent or null.
// KELVO_FIELDS(Type, ...) does the same inside a class body for private
// members (components use it for their template fields).
#include "engine/io/KelvoJson.h"

#include <optional>

namespace Kelvo::RecordField {

// A record reads only from an object; anything else is a type error.
template <class J> void RequireObject(const J& json) {
    // Runs before a single field is read, so a wrong JSON kind leaves the struct untouched.
    // Without it an array or a number would pass as a record with its defaults kept, because find
    // on a non-object just returns end().
    if (!json.is_object()) {
        throw nlohmann::detail::type_error::create(302, std::string("a record must be an object, not ") +
                                                            json.type_name(), &json);
    }
}

// Calls follow the macro's list, so that list, not the struct, sets the order in which keys are
// added.
template <class J, class T> void Write(J& json, const char* name, const T& value) { json[name] = value; }
// Being more specialised, this overload wins for optionals. An empty one adds no key at all, not
// even null.
template <class J, class T> void Write(J& json, const char* name, const std::optional<T>& value) {
    if (value) json[name] = *value;
}
// Null counts as absent here: reading {"level": 3, "coins": null} into a fresh LevelData sets
// level to 3 and leaves coins at 0. A value of the wrong type throws from get_to, and members
// listed before it have then already been changed.
template <class J, class T> void Read(const J& json, const char* name, T& value) {
    // The const operator[] must not be given a missing key, so the lookup goes through find.
    auto it = json.find(name);
    if (it != json.end() && !it->is_null()) it->get_to(value);
}
// Unlike a plain member, an optional loses its previous value when the key is missing. This
// mirrors Write, so a struct written while empty reads back as empty even if its initialiser sets
// a value.
template <class J, class T> void Read(const J& json, const char* name, std::optional<T>& value) {
    auto it = json.find(name);
    if (it == json.end() || it->is_null()) value.reset();
    else value = it->template get<T>();
}

} // namespace Kelvo::RecordField

// ---- Field-list expansion (up to 48 fields) ---------------------------------------------
#define KELVO_EXPAND(x) x
// Yields its 49th argument. The caller puts the fields first and the KELVO_FE names after them, so
// each field pushes the names one place to the right and the matching one lands on NAME. With 49
// fields, NAME would be the last field instead of a macro.
#define KELVO_GET_MACRO(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, \
                        _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38,  \
                        _39, _40, _41, _42, _43, _44, _45, _46, _47, _48, NAME, ...)                              \
    NAME
#define KELVO_FE1(m, x) m(x)
// Applies m to the first field and passes the rest to the macro one lower, so KELVO_FE3(m, a, b,
// c) becomes m(a) m(b) m(c). One macro per count is needed because the preprocessor does not
// expand a macro inside its own expansion.
#define KELVO_FE2(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE1(m, __VA_ARGS__))
#define KELVO_FE3(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE2(m, __VA_ARGS__))
#define KELVO_FE4(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE3(m, __VA_ARGS__))
#define KELVO_FE5(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE4(m, __VA_ARGS__))
#define KELVO_FE6(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE5(m, __VA_ARGS__))
#define KELVO_FE7(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE6(m, __VA_ARGS__))
#define KELVO_FE8(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE7(m, __VA_ARGS__))
#define KELVO_FE9(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE8(m, __VA_ARGS__))
#define KELVO_FE10(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE9(m, __VA_ARGS__))
#define KELVO_FE11(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE10(m, __VA_ARGS__))
#define KELVO_FE12(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE11(m, __VA_ARGS__))
#define KELVO_FE13(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE12(m, __VA_ARGS__))
#define KELVO_FE14(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE13(m, __VA_ARGS__))
#define KELVO_FE15(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE14(m, __VA_ARGS__))
#define KELVO_FE16(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE15(m, __VA_ARGS__))
#define KELVO_FE17(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE16(m, __VA_ARGS__))
#define KELVO_FE18(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE17(m, __VA_ARGS__))
#define KELVO_FE19(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE18(m, __VA_ARGS__))
#define KELVO_FE20(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE19(m, __VA_ARGS__))
#define KELVO_FE21(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE20(m, __VA_ARGS__))
#define KELVO_FE22(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE21(m, __VA_ARGS__))
#define KELVO_FE23(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE22(m, __VA_ARGS__))
#define KELVO_FE24(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE23(m, __VA_ARGS__))
#define KELVO_FE25(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE24(m, __VA_ARGS__))
#define KELVO_FE26(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE25(m, __VA_ARGS__))
#define KELVO_FE27(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE26(m, __VA_ARGS__))
#define KELVO_FE28(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE27(m, __VA_ARGS__))
#define KELVO_FE29(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE28(m, __VA_ARGS__))
#define KELVO_FE30(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE29(m, __VA_ARGS__))
#define KELVO_FE31(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE30(m, __VA_ARGS__))
#define KELVO_FE32(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE31(m, __VA_ARGS__))
#define KELVO_FE33(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE32(m, __VA_ARGS__))
#define KELVO_FE34(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE33(m, __VA_ARGS__))
#define KELVO_FE35(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE34(m, __VA_ARGS__))
#define KELVO_FE36(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE35(m, __VA_ARGS__))
#define KELVO_FE37(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE36(m, __VA_ARGS__))
#define KELVO_FE38(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE37(m, __VA_ARGS__))
#define KELVO_FE39(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE38(m, __VA_ARGS__))
#define KELVO_FE40(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE39(m, __VA_ARGS__))
#define KELVO_FE41(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE40(m, __VA_ARGS__))
#define KELVO_FE42(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE41(m, __VA_ARGS__))
#define KELVO_FE43(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE42(m, __VA_ARGS__))
#define KELVO_FE44(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE43(m, __VA_ARGS__))
#define KELVO_FE45(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE44(m, __VA_ARGS__))
#define KELVO_FE46(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE45(m, __VA_ARGS__))
#define KELVO_FE47(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE46(m, __VA_ARGS__))
// A higher limit needs the next KELVO_FE here, one more numbered parameter in KELVO_GET_MACRO and
// the new name at the front of the list below, all together; one without the others shifts the
// choice by a place.
#define KELVO_FE48(m, x, ...) m(x) KELVO_EXPAND(KELVO_FE47(m, __VA_ARGS__))
// Nothing for an empty list, so KELVO_FIELDS(Type) alone is valid.
#define KELVO_FOR_EACH(m, ...) __VA_OPT__(KELVO_FOR_EACH_LIST(m, __VA_ARGS__))
// Traced for three fields: they take places 1 to 3, KELVO_FE48 takes place 4, and place 49 falls
// to KELVO_FE3, which is then called with m and the same fields. The names must stay in falling
// order without gaps.
#define KELVO_FOR_EACH_LIST(m, ...)                                                                                \
    KELVO_EXPAND(KELVO_GET_MACRO(__VA_ARGS__, KELVO_FE48, KELVO_FE47, KELVO_FE46, KELVO_FE45, KELVO_FE44,       \
                                 KELVO_FE43, KELVO_FE42, KELVO_FE41, KELVO_FE40, KELVO_FE39, KELVO_FE38,       \
                                 KELVO_FE37, KELVO_FE36, KELVO_FE35, KELVO_FE34, KELVO_FE33, KELVO_FE32,       \
                                 KELVO_FE31, KELVO_FE30, KELVO_FE29, KELVO_FE28, KELVO_FE27, KELVO_FE26,       \
                                 KELVO_FE25, KELVO_FE24, KELVO_FE23, KELVO_FE22, KELVO_FE21, KELVO_FE20,       \
                                 KELVO_FE19, KELVO_FE18, KELVO_FE17, KELVO_FE16, KELVO_FE15, KELVO_FE14,       \
                                 KELVO_FE13, KELVO_FE12, KELVO_FE11, KELVO_FE10, KELVO_FE9, KELVO_FE8,         \
                                 KELVO_FE7, KELVO_FE6, KELVO_FE5, KELVO_FE4, KELVO_FE3, KELVO_FE2,             \
                                 KELVO_FE1)(m, __VA_ARGS__))

// The C++ name becomes the JSON key, so after a member is renamed, its value in older files is no
// longer found. The names json and value are the parameters of the generated functions, and the
// semicolon belongs here because KELVO_FOR_EACH puts nothing between calls.
#define KELVO_RECORD_WRITE_FIELD(field) ::Kelvo::RecordField::Write(json, #field, value.field);
// For level this gives Read(json, "level", value.level). Keys that no field names are not looked
// at, so extra ones are ignored.
#define KELVO_RECORD_READ_FIELD(field) ::Kelvo::RecordField::Read(json, #field, value.field);

// At namespace scope, after the struct: JSON conversions for public fields.
#define KELVO_RECORD(Type, ...)                                                                                    \
    template <class J>                                                                                             \
        requires ::nlohmann::detail::is_basic_json<J>::value                                                      \
    void to_json(J& json, const Type& value) {                                                                     \
        json = J::object();                                                                                        \
        KELVO_FOR_EACH(KELVO_RECORD_WRITE_FIELD, __VA_ARGS__)                                                      \
    }                                                                                                              \
    template <class J>                                                                                             \
        requires ::nlohmann::detail::is_basic_json<J>::value                                                      \
    void from_json(const J& json, Type& value) {                                                                   \
        ::Kelvo::RecordField::RequireObject(json);                                                                 \
        KELVO_FOR_EACH(KELVO_RECORD_READ_FIELD, __VA_ARGS__)                                                       \
    }

// Inside a class body: the same conversions with access to private members.
#define KELVO_FIELDS(Type, ...)                                                                                    \
    template <class J>                                                                                             \
        requires ::nlohmann::detail::is_basic_json<J>::value                                                      \
    friend void to_json(J& json, const Type& value) {                                                              \
        json = J::object();                                                                                        \
        KELVO_FOR_EACH(KELVO_RECORD_WRITE_FIELD, __VA_ARGS__)                                                      \
    }                                                                                                              \
    template <class J>                                                                                             \
        requires ::nlohmann::detail::is_basic_json<J>::value                                                      \
    friend void from_json(const J& json, Type& value) {                                                            \
        ::Kelvo::RecordField::RequireObject(json);                                                                 \
        KELVO_FOR_EACH(KELVO_RECORD_READ_FIELD, __VA_ARGS__)                                                       \
    }
