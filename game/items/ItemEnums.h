#pragma once
// The item framework's enumerations; tables and saved data hold the numbers.
namespace ItemModule {

enum class ProductBuyType { None = -1, Ad = 0, ItemExchange = 1, Purchasing = 2, Free = 3 };
enum class PriceType { Fixed = 0, RangeRandom = 1, EnumSeq = 2, EnumRandom = 3, ArithProg = 4, GeomProg = 5 };
enum class ProductRestrictType { None = 0, Daily = 1, Forever = 2, FixedCycle = 3, DailyMoment = 4, WeekDays = 5 };
// For reward displays.
enum class RewardState { Lock = 0, Show = 1, WaitGet = 2, Get = 3 };

} // namespace ItemModule
