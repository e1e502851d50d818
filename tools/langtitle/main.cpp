// langtitle — draws the per-language title pictures of MLanguageImageConfig.
//   langtitle --content <repo>/content --out <build>/generated [--preview DIR]
// For every row of content/art/langtitle/Titles.json and every language, the
// caption of the row's text key (LanguageConfig) is drawn with the engine's
// own text layer (so every script is shaped as in the game), bold, with a
// vertical gradient and an outline, into one cell of the atlas. The picture
// is drawn twice, on black and on white, and the two give its alpha.
// Writes <out>/assets/UIAtlas/<Atlas>.png and <Atlas>.spriteatlas, the form
// the sprite helpers load ("UIAtlas/<Atlas>.spriteatlas").
#include "engine/io/KelvoJson.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/effects/Shadow.h"
#include "engine/ui/effects/VerticalGradient.h"
#include "engine/ui/graphics/Text.h"
#include "ui/lang/ELangType.h"
#include "ui/lang/LangData.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Kelvo::Json;

namespace {

// Prints the reason and returns 1, so a failing step in Run can write "return Fail(...)" and its
// value becomes the exit code.
int Fail(const std::string& message) {
    std::cerr << "langtitle: " << message << "\n";
    return 1;
}

std::optional<Json> ReadJson(const fs::path& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    return Kelvo::JsonText::Parse(text.str(), path.string());
}

// Takes "#RRGGBB": the offsets 1, 3 and 5 step over the '#' and pick two hex digits each, so
// "#CCCCCC" gives 204 / 255 = 0.8 in each channel. The alpha is fixed at 1. std::stoi throws on
// text that is not hex.
Kelvo::Color ParseColor(const std::string& hex) {
    auto channel = [&](std::size_t at) { return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.0f; };
    return {channel(1), channel(3), channel(5), 1};
}

// One picture to draw: a sprite of the atlas.
struct Cell {
    std::string sprite;
    std::string text;
    // Language index, used both to pick the table column and to get the language tag for the text.
    int lang = 0;
    // Index into the styles list. All the languages of one title share one entry.
    std::size_t style = 0;
};

struct Style {
    Kelvo::Color top, bottom, outline;
};

// Rows of a configuration table ({"Datas": [...]}) by id.
std::map<std::string, Json> RowsById(const Json& table) {
    // emplace keeps the first row when an id occurs twice. Rows that are not objects, or have no
    // string id, are passed over without a message.
    std::map<std::string, Json> rows;
    for (const auto& row : table.value("Datas", Json::array()))
        if (row.is_object() && row.contains("id") && row["id"].is_string()) rows.emplace(row["id"].get<std::string>(), row);
    return rows;
}

// Renders the whole scene over one background colour and reads the picture back. Everything but
// the background must stay the same between calls, because Unblend takes any difference for
// transparency.
std::vector<std::uint8_t> Draw(Kelvo::Camera& camera, Kelvo::Color background, int width, int height) {
    camera.backgroundColor = background;
    for (int i = 0; i < 2; ++i) { // the first pass lays out and fills the glyph atlas
        Kelvo::Engine::RunFrame();
        Kelvo::RenderPipeline::Render();
    }
    return Kelvo::ScreenCapture::ReadPixels(0, 0, width, height);
}

// Straight-alpha picture from the same drawing over black and over white.
std::vector<std::uint8_t> Unblend(const std::vector<std::uint8_t>& onBlack, const std::vector<std::uint8_t>& onWhite) {
    // Over black a pixel shows colour * alpha; over white it shows the same plus 255 - alpha. The
    // difference between the two is therefore 255 - alpha. Example: 100 on black and 227 on white
    // differ by 127, so alpha is 128 and the straight colour is 100 * 255 / 128 = 199.
    std::vector<std::uint8_t> rgba(onBlack.size());
    for (std::size_t i = 0; i + 3 < onBlack.size(); i += 4) {
        int difference = 0;
        // The largest difference of the three channels decides, so all of them share one alpha.
        // Starting from 0 ignores a channel that came out darker on white.
        for (int c = 0; c < 3; ++c) difference = std::max(difference, onWhite[i + c] - onBlack[i + c]);
        const int alpha = std::clamp(255 - difference, 0, 255);
        // Dividing by alpha undoes the darkening by the black background. Alpha 0 has no colour to
        // recover and would divide by zero. The limit of 255 catches rounding: 130 at alpha 128
        // would give 258, which does not fit a byte.
        for (int c = 0; c < 3; ++c)
            rgba[i + c] = alpha == 0 ? 0 : static_cast<std::uint8_t>(std::min(255, onBlack[i + c] * 255 / alpha));
        rgba[i + 3] = static_cast<std::uint8_t>(alpha);
    }
    return rgba;
}

// Collects the cells first, since their number sets the picture height and the window must be
// created at that size. Then it builds the scene, draws it twice and writes the files. Returns 0
// on success and 1 through Fail.
int Run(const fs::path& content, const fs::path& out, const fs::path& preview) {
    const auto titles = ReadJson(content / "art" / "langtitle" / "Titles.json");
    const auto images = ReadJson(content / "config" / "MLanguageImageConfig.json");
    const auto texts = ReadJson(content / "config" / "LanguageConfig.json");
    if (!titles || !images || !texts) return Fail("cannot read Titles.json, MLanguageImageConfig.json or LanguageConfig.json");
    // This name does double duty: it selects which image entries belong to this picture, and it
    // names the two output files.
    const std::string atlasName = titles->value("atlas", "LangTitle");
    const auto cellSize = titles->value("cell", std::vector<int>{512, 112});
    const int columns = titles->value("columns", 4);
    const int fontSize = titles->value("fontSize", 64);
    const auto imageRows = RowsById(*images);
    const auto textRows = RowsById(*texts);

    std::vector<Style> styles;
    std::vector<Cell> cells;
    const auto& columnNames = Framework::LangColumnNames();
    for (const auto& title : titles->value("titles", Json::array())) {
        const std::string image = title.value("image", "");
        const std::string textKey = title.value("text", "");
        const auto imageRow = imageRows.find(image);
        const auto textRow = textRows.find(textKey);
        if (imageRow == imageRows.end() || textRow == textRows.end())
            return Fail("no rows for " + image + " / " + textKey);
        // Pushed once per title, before the language loop, so styles.size() - 1 is the right index
        // for every cell of this title.
        styles.push_back({ParseColor(title.value("top", "#FFFFFF")), ParseColor(title.value("bottom", "#CCCCCC")),
                          ParseColor(title.value("outline", "#000000"))});
        for (int lang = 0; lang < Framework::kLangTypeCount; ++lang) {
            const char* column = columnNames[static_cast<std::size_t>(lang)];
            const Json& entry = imageRow->second.value(column, Json());
            // An entry is a pair of sprite name and atlas name. A language without such a pair, or
            // whose picture lives in another atlas, gets no cell and leaves no gap in the grid.
            if (!entry.is_array() || entry.size() < 2 || entry[1] != atlasName) continue;
            // If the text row has no column for this language, the text key itself is drawn as the
            // caption.
            cells.push_back({entry[0].get<std::string>(), textRow->second.value(column, textKey), lang, styles.size() - 1});
        }
    }
    // Without cells the row count below would be 0 and the window would have no height.
    if (cells.empty()) return Fail("no picture uses the atlas " + atlasName);

    const int cellW = cellSize.at(0), cellH = cellSize.at(1);
    // Rounds up so a partly filled last row still gets its space: 9 cells in 4 columns give (9 +
    // 3) / 4 = 3 rows. The column count must be above zero.
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    const int width = cellW * columns, height = cellH * rows;
    Kelvo::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.headless = true;
    // Holds the GL context that the rendering and the pixel read-back need, so it stays in scope
    // until Run returns.
    auto window = Kelvo::Window::Create(settings);
    if (!window) return Fail("no GL window (is SDL_VIDEODRIVER=offscreen set?)");

    auto* cameraObject = Kelvo::SceneObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Kelvo::Camera>();
    // The camera must clear to a plain colour, otherwise the black and white backgrounds set in
    // Draw would not reach the pixels.
    camera->clearFlags = Kelvo::CameraClearFlags::SolidColor;
    auto* root = Kelvo::SceneObject::Create("Canvas");
    root->AddComponent<Kelvo::Canvas>();
    Json sprites = Json::array();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        // Cells fill the grid row by row. With 4 columns and the default cell of 512 by 112, cell
        // 5 is in column 1 of row 1, at x = 512, y = 112.
        const int x = static_cast<int>(i) % columns * cellW;
        const int y = static_cast<int>(i) / columns * cellH;
        auto* object = Kelvo::SceneObject::Create(cell.sprite, root->transform());
        auto* rect = object->AddComponent<Kelvo::RectTransform>();
        // With anchors and pivot all at {0, 0}, the anchored position is a plain offset from one
        // canvas corner, so the grid's x and y can be used directly.
        rect->setAnchorMin({0, 0});
        rect->setAnchorMax({0, 0});
        rect->setPivot({0, 0});
        // A margin inside the cell leaves room for the outline.
        rect->setAnchoredPosition({static_cast<float>(x + 8), static_cast<float>(y + 6)});
        // Twice the offsets of 8 and 6 above, which keeps the margin equal on opposite sides. A
        // default cell leaves a text box of 496 by 100.
        rect->setSizeDelta({static_cast<float>(cellW - 16), static_cast<float>(cellH - 12)});
        auto* text = object->AddComponent<Kelvo::Text>();
        text->text = cell.text;
        text->language = Framework::LangTypeTag(cell.lang);
        text->fontSize = fontSize;
        text->fontStyle = Kelvo::FontStyle::Bold;
        text->alignment = Kelvo::TextAnchor::MiddleCenter;
        text->horizontalOverflow = Kelvo::HorizontalWrapMode::Wrap;
        // Long captions shrink from fontSize down to 20 to fit the box, while short ones keep the
        // full size.
        text->resizeTextForBestFit = true;
        text->resizeTextMinSize = 20;
        text->resizeTextMaxSize = fontSize;
        const Style& style = styles[cell.style];
        auto* gradient = object->AddComponent<Kelvo::VerticalGradient>();
        gradient->topColor = style.top;
        gradient->bottomColor = style.bottom;
        auto* outline = object->AddComponent<Kelvo::Outline>();
        outline->effectColor = style.outline;
        // An offset of 3 stays inside the margins of 8 and 6, so an outline does not run into the
        // neighbouring cell.
        outline->effectDistance = {3, -3};
        // Records the full cell, not the smaller text box, so all sprites have one size and keep
        // their outline.
        sprites.push_back({{"name", cell.sprite}, {"rect", {x, y, cellW, cellH}}, {"pivot", {0.5, 0.5}}});
    }

    const auto onBlack = Draw(*camera, {0, 0, 0, 1}, width, height);
    const auto onWhite = Draw(*camera, {1, 1, 1, 1}, width, height);
    const auto rgba = Unblend(onBlack, onWhite);

    const fs::path folder = out / "assets" / "UIAtlas";
    // The overload with an error code does not throw. A folder that could not be made shows up as
    // a failed write of the picture.
    std::error_code error;
    fs::create_directories(folder, error);
    if (!Kelvo::ScreenCapture::WritePNG(folder / (atlasName + ".png"), width, height, rgba))
        return Fail("cannot write the atlas picture");
    const Json atlas = {{"texture", atlasName + ".png"}, {"sprites", sprites}};
    std::ofstream file(folder / (atlasName + ".spriteatlas"), std::ios::binary);
    file << atlas.dump(1) << "\n";
    // A stream that failed to open ignores the writes, so this one test covers opening as well as
    // writing.
    if (!file) return Fail("cannot write the atlas list");
    // The preview is only an extra copy of the same pixels, and its result does not change the
    // exit code.
    if (!preview.empty()) {
        fs::create_directories(preview, error);
        Kelvo::ScreenCapture::WritePNG(preview / (atlasName + ".png"), width, height, rgba);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    fs::path content, out, preview;
    // Options come in pairs of name and value. A last option without a value is not read, and an
    // unknown option is skipped together with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--content") content = argv[i + 1];
        else if (option == "--out") out = argv[i + 1];
        else if (option == "--preview") preview = argv[i + 1];
    }
    if (content.empty() || out.empty()) {
        std::cerr << "usage: langtitle --content <content folder> --out <output folder> [--preview <folder>]\n";
        // 2 marks wrong usage, as distinct from the 1 that Run returns when the work itself fails.
        return 2;
    }
    return Run(content, out, preview);
}
