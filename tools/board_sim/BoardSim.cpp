/*
 * Plays one plate placement per line of JSON and answers with one line of JSON. RunLine parses the
 * text and passes it to Run, which builds a new PlaneBoard from "grid", checks and places the
 * plate from "place", and returns the queued moves, the resulting grid and the revive flag. The
 * Read functions check the input as they convert it and throw BadLine with a message meant for the
 * sender. RunLine turns that, and any other standard exception, into an object with an "error"
 * text, so a bad line does not end a batch.
 */
#include "tools/board_sim/BoardSim.h"

#include "game/board/PlaneBoard.h"

#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>

namespace Proj_vemt {

namespace {

using nlohmann::json;

// Derives from runtime_error and not from logic_error, which lets it pass through the catch in
// ReadCellKey with its own message.
struct BadLine : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Writes the form ReadCellKey reads, such as "3,4" for x 3 and y 4.
std::string CellKey(Cell cell) { return std::to_string(cell.x) + "," + std::to_string(cell.y); }
json CellJson(Cell cell) { return json::array({cell.x, cell.y}); }

Cell ReadCell(const json& value) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() || !value[1].is_number_integer())
        throw BadLine("a cell is [x, y]");
    // The type checks come first, because get<int>() on another type throws a JSON exception,
    // which RunLine would report as "not JSON".
    const Cell cell{value[0].get<int>(), value[1].get<int>()};
    if (!PlaneBoard::IsInside(cell)) throw BadLine("cell " + CellKey(cell) + " is off the board");
    return cell;
}

Cell ReadCellKey(const std::string& key) {
    const auto comma = key.find(',');
    try {
        if (comma == std::string::npos) throw std::invalid_argument(key);
        std::size_t used = 0;
        const int x = std::stoi(key.substr(0, comma), &used);
        // stoi stops at the first character it cannot use, so the count shows leftovers: in "3 ,4"
        // it reads 1 character of 2, and the key is refused.
        if (used != comma) throw std::invalid_argument(key);
        const std::string rest = key.substr(comma + 1);
        const int y = std::stoi(rest, &used);
        if (used != rest.size()) throw std::invalid_argument(key);
        // A cell off the board throws BadLine from here, which the catch below does not take, so
        // the sender is told about the board and not about the key's form.
        return ReadCell(json::array({x, y}));
    } catch (const std::logic_error&) {
        // Both exceptions of stoi are logic errors, so a number too large for int ends here as
        // well as text that is no number.
        throw BadLine("grid key \"" + key + "\" is not \"x,y\"");
    }
}

ElementItems ReadSlots(const json& value) {
    if (!value.is_array() || value.size() > static_cast<std::size_t>(Element::itemNum))
        throw BadLine("slots are an array of at most 6 food ids");
    // Zero-filled first, so a short array leaves the remaining slots empty: [5, 2] becomes 5, 2
    // and then zeros.
    ElementItems items{};
    for (std::size_t k = 0; k < value.size(); ++k) {
        if (!value[k].is_number_integer() || value[k].get<int>() < 0)
            throw BadLine("a slot holds a food id or 0");
        items[k] = value[k].get<int>();
    }
    return items;
}

// Returns a reference into the object passed in, so that object must outlive the result.
const json& Member(const json& object, const char* name) {
    if (!object.is_object() || !object.contains(name)) throw BadLine(std::string("missing \"") + name + "\"");
    return object.at(name);
}

bool ReadBool(const json& object, const char* name, bool fallback) {
    // The fallback is for a missing name only; a value such as 1 is refused. For a value that is
    // no object, contains() is false and the fallback is returned, so callers rely on Member to
    // reject it.
    if (!object.contains(name)) return fallback;
    if (!object.at(name).is_boolean()) throw BadLine(std::string("\"") + name + "\" is true or false");
    return object.at(name).get<bool>();
}

// Which half of a double ("half": 1 or 2) and its offset to the other half.
int ReadHalf(const json& link) {
    const json& half = Member(link, "half");
    if (!half.is_number_integer() || (half.get<int>() != 1 && half.get<int>() != 2))
        throw BadLine("\"half\" is 1 or 2");
    return half.get<int>();
}

// The offsets of the two halves are opposites. With isRow, half 1 at (3, 4) has its partner at (3,
// 3), and half 2 there points back to (3, 4).
Cell PartnerOffset(int half, bool isRow) {
    if (isRow) return half == 1 ? Cell{0, -1} : Cell{0, 1};
    return half == 1 ? Cell{-1, 0} : Cell{1, 0};
}

// Holds what was read for one cell until all cells are known; only then can it be decided whether
// a half has its partner. half stays 0 unless isDouble is set.
struct GridPlate {
    ElementItems items{};
    bool isNew = false;
    bool isDouble = false;
    bool isRow = false;
    int half = 0;
};

GridPlate ReadGridPlate(const json& value) {
    GridPlate plate;
    // The short form is a bare array of slots and means a plain plate that is not new.
    if (value.is_array()) {
        plate.items = ReadSlots(value);
        return plate;
    }
    plate.items = ReadSlots(Member(value, "slots"));
    plate.isNew = ReadBool(value, "isNew", false);
    if (value.contains("double")) {
        const json& link = value.at("double");
        plate.isDouble = true;
        plate.isRow = ReadBool(link, "isRow", false);
        plate.half = ReadHalf(link);
    }
    return plate;
}

void BuildGrid(const json& grid, PlaneBoard& board) {
    if (!grid.is_object()) throw BadLine("\"grid\" is an object");
    // All plates are read before the first is stood, since a partner may come under a later key.
    // The map also sorts by x and then y, so plates are stood in the same order however the line
    // lists them.
    std::map<std::pair<int, int>, GridPlate> plates;
    for (const auto& [key, value] : grid.items()) {
        const Cell cell = ReadCellKey(key);
        plates[{cell.x, cell.y}] = ReadGridPlate(value);
    }
    // A half whose partner is not on the board (the revive prop removed it)
    // stands as a plain plate, as the board leaves it.
    const auto partnerOf = [&](Cell cell, const GridPlate& plate) -> const GridPlate* {
        const Cell other = cell + PartnerOffset(plate.half, plate.isRow);
        const auto partner = plates.find({other.x, other.y});
        if (!PlaneBoard::IsInside(other) || partner == plates.end()) return nullptr;
        const GridPlate& found = partner->second;
        // The link has to hold from both sides: a double, the other half, the same direction. The
        // returned pointer stays valid because plates is not changed after the first loop.
        if (!found.isDouble || found.half == plate.half || found.isRow != plate.isRow) return nullptr;
        return &found;
    };
    for (const auto& [at, plate] : plates) {
        const Cell cell{at.first, at.second};
        const GridPlate* partner = plate.isDouble ? partnerOf(cell, plate) : nullptr;
        if (!partner) {
            ElementPtr single = Element::MakeSingle(plate.items);
            single->isNew = plate.isNew;
            board.SetUpPlate(cell, single);
            continue;
        }
        // Skipping is correct only because partnerOf gives the same answer from either side: if
        // this half found its partner, that partner finds this one and stands both.
        if (plate.half == 2) continue; // stood with its first half
        auto [first, second] = Element::MakeDouble(plate.items, partner->items, plate.isRow);
        first->isNew = plate.isNew;
        second->isNew = partner->isNew;
        board.SetUpPlate(cell, first);
        board.SetUpPlate(cell + PartnerOffset(1, plate.isRow), second);
    }
}

// A double in the ready pool is represented by its first half, so no "half" is read for it.
ElementPtr ReadReadyPlate(const json& value) {
    if (value.is_array()) return Element::MakeSingle(ReadSlots(value));
    const ElementItems items = ReadSlots(Member(value, "slots"));
    if (!value.contains("double")) return Element::MakeSingle(items);
    const json& link = value.at("double");
    return Element::MakeDouble(items, ReadSlots(Member(link, "second")), ReadBool(link, "isRow", false)).first;
}

// The dragged half; for a double its partner comes along through the link.
ElementPtr ReadPlacedPlate(const json& place) {
    const ElementItems dragged = ReadSlots(Member(place, "slots"));
    if (!place.contains("double")) return Element::MakeSingle(dragged);
    const json& link = place.at("double");
    const ElementItems other = ReadSlots(Member(link, "second"));
    const bool isRow = ReadBool(link, "isRow", false);
    if (ReadHalf(link) == 1) return Element::MakeDouble(dragged, other, isRow).first;
    // "slots" belongs to the dragged half whichever it is. For half 2 with slots [1] and second
    // [2], the pair is made from [2] and [1], and its second element, the one holding [1], is
    // returned.
    return Element::MakeDouble(other, dragged, isRow).second;
}

// A record is an array led by its kind: destroy has the cell and the type, move has the source
// cell and slot and then the target cell and slot. Every type other than Destroy is written as a
// move.
json RecordJson(const MoveOperateData& record) {
    if (record.operateType == OperateType::Destroy)
        return json::array({"destroy", CellJson(record.DestroyPlane.pos), record.type});
    return json::array({"move", CellJson(record.fromObj.pos), record.fromIndex, CellJson(record.toObj.pos),
                        record.toIndex});
}

json Run(const json& input) {
    PlaneBoard board;
    // A line without "grid" plays on an empty board.
    BuildGrid(input.contains("grid") ? input.at("grid") : json::object(), board);

    const json& place = Member(input, "place");
    const Cell cell = ReadCell(Member(place, "cell"));
    ElementPtr plate = ReadPlacedPlate(place);
    // Checked before anything is placed, so a full cell gives an error and not a result.
    if (!board.CanPutIn(cell, *plate, true)) throw BadLine("no room for the plate at " + CellKey(cell));

    if (input.contains("readyLeft")) {
        const json& ready = input.at("readyLeft");
        if (!ready.is_array()) throw BadLine("\"readyLeft\" is an array");
        // The pool is filled in the order given, and before PutIn, so the plates are already there
        // while the move is played.
        for (const json& value : ready) board.readyPool.push_back(ReadReadyPlate(value));
    }

    const bool revive = board.PutIn(cell, plate, true);

    json records = json::array();
    // The records can only be read after PutIn, which queues them.
    for (const MoveOperateData& record : board.moveQueue.Pending()) records.push_back(RecordJson(record));
    json grid = json::object();
    // Empty cells are left out, so a missing key means no plate. Doubles are written as two
    // separate plates with no link between them; feeding this grid back in gives plain plates.
    for (int x = 0; x < PlaneBoard::row; ++x)
        for (int y = 0; y < PlaneBoard::column; ++y)
            if (const Element* standing = board.GetElement({x, y}))
                grid[CellKey({x, y})] = {{"slots", standing->itemArray}, {"isNew", standing->isNew}};
    return {{"records", std::move(records)}, {"grid", std::move(grid)}, {"revive", revive}};
}

} // namespace

std::string BoardSim::RunLine(std::string_view line) {
    try {
        // Serialising the answer happens inside the try as well, so a failure there is also
        // answered.
        const json input = json::parse(line);
        if (!input.is_object()) throw BadLine("a line is one JSON object");
        return Run(input).dump();
    } catch (const BadLine& bad) {
        // An answer with "error" has no "records", "grid" or "revive", which is how a reader tells
        // the two apart. This handler must come before the one for std::exception, which would
        // also match BadLine.
        return json{{"error", bad.what()}}.dump();
    } catch (const json::exception& bad) {
        return json{{"error", std::string("not JSON: ") + bad.what()}}.dump();
    } catch (const std::exception& bad) {
        // Whatever fails, the line is answered and the batch goes on.
        return json{{"error", std::string("cannot play the line: ") + bad.what()}}.dump();
    }
}

} // namespace Proj_vemt
