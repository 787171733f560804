/*
 * Turns an SVG file into a Sheet in three passes: expat collects attributes as plain strings, the
 * root's set is read as sheet settings, and each view's set is then converted against the root.
 * The root must come first, since its size, viewBox and defaults decide how every view is read.
 * Errors are thrown at whichever step finds them and gain the file's name in ReadSheet.
 */
#include "Sheet.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include <expat.h>

namespace {

using Attributes = std::map<std::string, std::string>;

/// The attributes of the root, then those of each view.
std::vector<Attributes> ReadElements(const std::filesystem::path& file) {
    std::ostringstream contents;
    // A file that can't be opened leaves the text empty, which the parser then rejects as a
    // document without a root.
    contents << std::ifstream(file).rdbuf();
    const std::string text = contents.str();

    std::vector<Attributes> elements;
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                              XML_ParserFree);
    XML_SetUserData(parser.get(), &elements);
    XML_SetStartElementHandler(parser.get(), [](void* data, const char* name, const char** pairs) {
        auto& found = *static_cast<std::vector<Attributes>*>(data);
        // The first element is kept whatever its name, so index 0 is the root; later ones count at
        // any depth, but only if named exactly "view".
        if (!found.empty() && name != std::string_view("view")) return;
        // Expat passes names and values alternately, ending with a null.
        for (found.emplace_back(); *pairs; pairs += 2) found.back()[pairs[0]] = pairs[1];
    });
    if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), true) != XML_STATUS_OK) {
        throw std::runtime_error("line " + std::to_string(XML_GetCurrentLineNumber(parser.get())) + ": " +
                                 XML_ErrorString(XML_GetErrorCode(parser.get())));
    }
    return elements;
}

// A missing attribute yields the defaults passed in, while one with too few numbers throws. Commas
// count as spaces, so "1,2 3" gives three numbers; anything after the last one needed is ignored.
template <size_t Count>
std::array<double, Count> Numbers(const Attributes& element, const std::string& name,
                                  std::array<double, Count> numbers = {}) {
    const auto found = element.find(name);
    if (found == element.end()) return numbers;
    std::string text = found->second;
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream stream(text);
    for (double& number : numbers) stream >> number;
    if (!stream) throw std::runtime_error(name + "=\"" + text + "\" needs " + std::to_string(Count) + " number(s)");
    return numbers;
}

std::string TextOf(const Attributes& element, const std::string& name, const std::string& otherwise) {
    const auto found = element.find(name);
    return found == element.end() ? otherwise : found->second;
}

/// `box` is the root's viewBox, in whose units a view is given.
View ReadView(const Attributes& element, const View& whole, const std::array<double, 4>& box) {
    const auto id = element.find("id");
    if (id == element.end()) throw std::runtime_error("a view has no id");
    const auto [x, y, width, height] = Numbers<4>(element, "viewBox");
    // With a width of 200 and a viewBox 100 wide, scaleX is 2, so a view at x 10 and 20 wide lands
    // at 20 and is 40 wide. Pivot and slice are not scaled.
    const double scaleX = whole.width / box[2], scaleY = whole.height / box[3];
    const View view{.id = id->second,
                    .x = (x - box[0]) * scaleX,
                    .y = (y - box[1]) * scaleY,
                    .width = width * scaleX,
                    .height = height * scaleY,
                    .pivot = Numbers(element, "data-pivot", whole.pivot),
                    .slice = Numbers(element, "data-slice", whole.slice),
                    .pages = TextOf(element, "data-pages", whole.pages)};
    // Scaling can push a view that ends at the picture's edge slightly past it, so the right and
    // bottom get this slack. A view without a viewBox reads as zeros and fails the size test.
    constexpr double kRounding = 0.01;
    if (std::min(view.width, view.height) < 1 || std::min(view.x, view.y) < 0 ||
        std::max(view.x + view.width - whole.width, view.y + view.height - whole.height) > kRounding) {
        throw std::runtime_error("the view \"" + view.id + "\" is empty or reaches outside the picture");
    }
    return view;
}

Sheet SheetOf(const std::vector<Attributes>& elements) {
    const Attributes& root = elements.at(0);
    Sheet sheet{.width = Numbers<1>(root, "width")[0], .height = Numbers<1>(root, "height")[0]};
    sheet.density = Numbers<1>(root, "data-density", {sheet.density})[0];
    // An absent width or height was read as 0, so it is caught here, before the views are scaled
    // by it.
    if (std::min({sheet.width, sheet.height, sheet.density}) <= 0) {
        throw std::runtime_error("width, height and density must be given and above 0");
    }

    View whole{.width = sheet.width, .height = sheet.height, .slice = Numbers<4>(root, "data-slice")};
    whole.pivot = Numbers(root, "data-pivot", whole.pivot);
    whole.pages = TextOf(root, "data-pages", "");
    // Without a viewBox, the units are design pixels and both scales are 1.
    const auto box = Numbers<4>(root, "viewBox", {0, 0, sheet.width, sheet.height});
    for (size_t i = 1; i < elements.size(); ++i) sheet.views.push_back(ReadView(elements[i], whole, box));
    // A picture without views becomes one sprite with an empty id.
    if (sheet.views.empty()) sheet.views.push_back(whole);
    return sheet;
}

} // namespace

Sheet ReadSheet(const std::filesystem::path& file) {
    try {
        return SheetOf(ReadElements(file));
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}
