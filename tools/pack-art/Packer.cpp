#include "Packer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iomanip>
#include <map>
#include <span>

namespace {

constexpr int kPageSide = 2048;
/// Cells are aligned to this, so that two levels of mipmaps keep them apart.
constexpr int kGrid = 4;
constexpr int kMargin = 4;
constexpr long kLargeArea = 768 * 768;

int CellSide(int side) {
    return (side + 2 * kMargin + kGrid - 1) / kGrid * kGrid;
}

long AreaOf(std::span<const Piece> pieces) {
    long area = 0;
    for (const Piece& piece : pieces) area += long{CellSide(piece.bitmap.width)} * CellSide(piece.bitmap.height);
    return area;
}

bool IsBackdrop(const Piece& piece) {
    return AreaOf({&piece, 1}) > kLargeArea || CellSide(std::max(piece.bitmap.width, piece.bitmap.height)) > kPageSide;
}

/// The part of a sprite that draws wholly opaque however it is filtered, in fractions of it: left, bottom, right,
/// top. A sample reads the texels within one of it, so the core keeps half a texel clear of any that lets light
/// through. A sliced sprite is stretched unevenly, so it has none, nor has one without two opaque texels each way.
std::array<double, 4> CoreOf(const Piece& piece) {
    constexpr double kHalfTexel = 0.5;
    const auto [left, bottom, right, top] = piece.bitmap.OpaqueCore();
    if (piece.view.slice != std::array<double, 4>{} || right - left < 2 || top - bottom < 2) return {};
    const auto& [x, y, width, height] = piece.extent;
    return {(left + kHalfTexel - x) / width, (bottom + kHalfTexel - y) / height, (right - kHalfTexel - x) / width,
            (top - kHalfTexel - y) / height};
}

/// A point of a sprite, in texels of its bitmap.
struct Point {
    double x, y;
};

/// What keeps the points for which `Side` is not below `bound`.
template <class Side>
std::vector<Point> KeepSide(const std::vector<Point>& polygon, double bound, Side side) {
    std::vector<Point> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point& from = polygon[i];
        const Point& to = polygon[(i + 1) % polygon.size()];
        const double a = side(from) - bound, b = side(to) - bound;
        if (a >= 0) kept.push_back(from);
        if ((a < 0) != (b < 0))
            kept.push_back({from.x + (to.x - from.x) * a / (a - b), from.y + (to.y - from.y) * a / (a - b)});
    }
    return kept;
}

double AreaOf(const std::vector<Point>& polygon) {
    double doubled = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        doubled += a.x * b.y - b.x * a.y;
    }
    return std::abs(doubled) / 2;
}

/// Of a sprite that lets light through, the octagon, in fractions of the sprite as `shown` is, outside which a sample
/// reads only clear texels: there it would draw nothing, so the sprite is drawn over the octagon alone. A bilinear
/// sample weighs the texels whose centres lie within one texel of it, and those on the bitmap's edges are repeated
/// past them. Empty for a sliced sprite, which is stretched by its edges, and where the octagon would leave out too
/// little of the rectangle to be worth its triangles.
std::vector<Point> OutlineOf(const Piece& piece) {
    // A sample's reach from a texel's centre, and a little more for the rounding of the index and of the transforms.
    constexpr double kReach = 1.05;
    // Of the shown rectangle, the least share left out that is worth six triangles instead of two.
    constexpr double kWorthLeavingOut = 0.1;
    const Bitmap& bitmap = piece.bitmap;
    if (piece.view.slice != std::array<double, 4>{} || bitmap.IsOpaque()) return {};
    // The shown rectangle, in texels.
    const auto& [x, y, width, height] = piece.extent;
    const auto& [shownLeft, shownBottom, shownRight, shownTop] = piece.shown;
    const double quadLeft = x + shownLeft * width, quadRight = x + shownRight * width;
    const double quadBottom = y + shownBottom * height, quadTop = y + shownTop * height;
    constexpr double kFar = 1e9;
    double left = kFar, bottom = kFar, right = -kFar, top = -kFar;
    double lowSum = kFar, highSum = -kFar, lowDifference = kFar, highDifference = -kFar;
    for (int row = 0; row < bitmap.height; ++row) {
        for (int column = 0; column < bitmap.width; ++column) {
            if (bitmap.pixels[row * bitmap.width + column] == Bitmap::Pixel{}) continue;
            // The texel's centre, grown by a sample's reach, and out to the quad's edge where the bitmap's is repeated.
            double x0 = column + 0.5 - kReach, x1 = column + 0.5 + kReach;
            double y0 = row + 0.5 - kReach, y1 = row + 0.5 + kReach;
            if (column == 0) x0 = std::min(x0, quadLeft);
            if (column == bitmap.width - 1) x1 = std::max(x1, quadRight);
            if (row == 0) y0 = std::min(y0, quadBottom);
            if (row == bitmap.height - 1) y1 = std::max(y1, quadTop);
            left = std::min(left, x0);
            right = std::max(right, x1);
            bottom = std::min(bottom, y0);
            top = std::max(top, y1);
            lowSum = std::min(lowSum, x0 + y0);
            highSum = std::max(highSum, x1 + y1);
            lowDifference = std::min(lowDifference, x0 - y1);
            highDifference = std::max(highDifference, x1 - y0);
        }
    }
    left = std::max(left, quadLeft), right = std::min(right, quadRight);
    bottom = std::max(bottom, quadBottom), top = std::min(top, quadTop);
    if (left >= right || bottom >= top) return {};
    std::vector<Point> octagon{{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    octagon = KeepSide(octagon, lowSum, [](Point p) { return p.x + p.y; });
    octagon = KeepSide(octagon, -highSum, [](Point p) { return -p.x - p.y; });
    octagon = KeepSide(octagon, lowDifference, [](Point p) { return p.x - p.y; });
    octagon = KeepSide(octagon, -highDifference, [](Point p) { return p.y - p.x; });
    // A corner that a cut passes through comes out twice.
    constexpr double kSamePoint = 1e-6;
    const auto same = [](Point a, Point b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) < kSamePoint; };
    octagon.erase(std::unique(octagon.begin(), octagon.end(), same), octagon.end());
    while (octagon.size() > 1 && same(octagon.front(), octagon.back())) octagon.pop_back();
    constexpr size_t kMostCorners = 8;
    const double whole = (quadRight - quadLeft) * (quadTop - quadBottom);
    if (octagon.size() < 3 || octagon.size() > kMostCorners || AreaOf(octagon) > whole * (1 - kWorthLeavingOut))
        return {};
    for (Point& point : octagon) point = {(point.x - x) / width, (point.y - y) / height};
    return octagon;
}

class AtlasWriter {
public:
    explicit AtlasWriter(const std::filesystem::path& folder) : folder_(folder), index_(folder / "atlas.index") {
        index_.exceptions(std::ios::failbit | std::ios::badbit);
    }

    void AddAlone(const Piece& piece) { AddPage(piece.bitmap, {&piece, 1}); }

    /// Fills shelves, the tallest pieces first, as wide as leaves the fewest pages and, of those, the fewest texels:
    /// a page is loaded whole, so what it holds clear costs as much as what it shows.
    void AddPacked(std::vector<Piece> pieces) {
        std::ranges::stable_sort(pieces, std::greater(), [](const Piece& piece) { return piece.bitmap.height; });
        double best = kWidestShelf;
        std::pair<size_t, long> leastCost{SIZE_MAX, 0};
        for (double breadth = kNarrowestShelf; breadth <= kWidestShelf + kShelfStep / 2; breadth += kShelfStep) {
            std::pair<size_t, long> cost{0, 0};
            for (std::span<Piece> left = pieces; !left.empty(); ++cost.first) {
                const Shelves shelves = Shelve(left, breadth);
                cost.second += long{shelves.width} * shelves.height;
                left = left.subspan(shelves.count);
            }
            if (cost < leastCost) leastCost = cost, best = breadth;
        }
        for (std::span<Piece> left = pieces; !left.empty();) left = left.subspan(FillPage(left, best));
    }

private:
    /// Shelves this many times the side of a square of the pieces' area wide.
    static constexpr double kNarrowestShelf = 0.8, kWidestShelf = 2, kShelfStep = 0.05;

    struct Shelves {
        size_t count = 0;
        int width = 0, height = 0;
    };

    /// Places as many of the pieces as fit on one page, and answers how many did and the page's size.
    static Shelves Shelve(std::span<Piece> pieces, double breadth) {
        const int shelfWidth = std::min(kPageSide, static_cast<int>(std::sqrt(AreaOf(pieces)) * breadth));
        // The shelf's columns: where each starts, how wide it is and how high it is filled. A piece shorter than the
        // shelf may go on top of one it fits beside, before it opens a column of its own.
        struct Column {
            int x, width, top;
        };
        std::vector<Column> columns;
        int x = 0, shelf = 0, shelfTop = 0;
        Shelves shelves;
        for (Piece& piece : pieces) {
            const int width = CellSide(piece.bitmap.width), height = CellSide(piece.bitmap.height);
            const auto column = std::ranges::find_if(
                columns, [&](const Column& each) { return each.width >= width && each.top + height <= shelfTop; });
            if (column != columns.end()) {
                piece.x = column->x + kMargin;
                piece.y = column->top + kMargin;
                column->top += height;
                ++shelves.count;
                continue;
            }
            if (x + width > shelfWidth) x = 0, shelf = shelves.height, columns.clear();
            if (shelf + height > kPageSide) break;
            if (x == 0) shelfTop = shelf + height;
            piece.x = x + kMargin;
            piece.y = shelf + kMargin;
            columns.push_back({x, width, shelf + height});
            x += width;
            shelves.width = std::max(shelves.width, x);
            shelves.height = std::max(shelves.height, shelf + height);
            ++shelves.count;
        }
        return shelves;
    }

    /// Answers how many of the pieces found room.
    size_t FillPage(std::span<Piece> pieces, double breadth) {
        const Shelves shelves = Shelve(pieces, breadth);
        Bitmap page(shelves.width, shelves.height);
        for (const Piece& piece : pieces.first(shelves.count)) page.Paste(piece.bitmap, piece.x, piece.y, kMargin);
        AddPage(page, pieces.first(shelves.count));
        return shelves.count;
    }

    void AddPage(const Bitmap& page, std::span<const Piece> pieces) {
        const std::string name = std::to_string(pageCount_++) + ".page";
        page.WritePage(folder_ / name);
        index_ << "page " << name << ' ' << page.width << ' ' << page.height << '\n';
        for (const Piece& piece : pieces) {
            const auto& [left, bottom, width, height] = piece.extent;
            const View& view = piece.view;
            index_ << "sprite " << std::quoted(piece.path);
            for (const double number :
                 {piece.x + left, piece.y + bottom, width, height, view.width, view.height, view.pivot[0],
                  view.pivot[1], view.slice[0], view.slice[1], view.slice[2], view.slice[3]}) {
                index_ << ' ' << number;
            }
            const bool opaque = piece.bitmap.IsOpaque();
            index_ << ' ' << opaque;
            for (const double fraction : piece.shown) index_ << ' ' << fraction;
            for (const double fraction : opaque ? std::array<double, 4>{} : CoreOf(piece)) index_ << ' ' << fraction;
            const std::vector<Point> outline = OutlineOf(piece);
            index_ << ' ' << outline.size();
            for (const Point& point : outline) index_ << ' ' << point.x << ' ' << point.y;
            index_ << std::endl;
        }
    }

    std::filesystem::path folder_;
    std::ofstream index_;
    int pageCount_ = 0;
};

/// The whole texels between two edges, and at least one: a texel on an edge may hold some of the neighbouring view.
std::pair<int, int> WholeTexels(double from, double length, int limit) {
    constexpr double kRounding = 0.01;
    const int first = std::clamp(static_cast<int>(std::ceil(from - kRounding)), 0, limit - 1);
    return {first, std::clamp(static_cast<int>(from + length + kRounding), first + 1, limit)};
}

/// Cuts a sprite's clear edges away, but for a band that keeps what filtering and mipmaps read there as it was. A
/// sliced sprite is stretched by its edges, so it keeps them.
void Trim(Piece& piece) {
    if (piece.view.slice != std::array<double, 4>{}) return;
    Bitmap& bitmap = piece.bitmap;
    int left = bitmap.width, bottom = bitmap.height, right = 0, top = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.pixels[y * bitmap.width + x][3] == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            bottom = std::min(bottom, y), top = std::max(top, y + 1);
        }
    }
    if (left >= right) return;
    // On the grid of the cells, so that each mipmap texel that the trimmed sprite holds sums the same texels.
    const auto down = [](int texel) { return std::max(0, texel / kGrid * kGrid - kGrid); };
    const auto up = [](int texel, int limit) { return std::min(limit, (texel + kGrid - 1) / kGrid * kGrid + kGrid); };
    left = down(left), bottom = down(bottom), right = up(right, bitmap.width), top = up(top, bitmap.height);
    if (left == 0 && bottom == 0 && right == bitmap.width && top == bitmap.height) return;

    auto& [x, y, width, height] = piece.extent;
    const auto fraction = [](double edge, double from, double length) { return (edge - from) / length; };
    piece.shown = {left > 0 ? fraction(left, x, width) : 0, bottom > 0 ? fraction(bottom, y, height) : 0,
                   right < bitmap.width ? fraction(right, x, width) : 1,
                   top < bitmap.height ? fraction(top, y, height) : 1};
    bitmap = bitmap.Cropped(left, bottom, right, top);
    x -= left, y -= bottom;
}

} // namespace

std::vector<Piece> CutPieces(const std::string& path, const Sheet& sheet, const Bitmap& bitmap) {
    const double scaleX = bitmap.width / sheet.width, scaleY = bitmap.height / sheet.height;
    std::vector<Piece> pieces;
    for (const View& view : sheet.views) {
        const double x = view.x * scaleX, width = view.width * scaleX;
        const double y = (sheet.height - view.y - view.height) * scaleY, height = view.height * scaleY;
        const auto [left, right] = WholeTexels(x, width, bitmap.width);
        const auto [bottom, top] = WholeTexels(y, height, bitmap.height);
        pieces.push_back({.path = view.id.empty() ? path : path + "/" + view.id,
                          .view = view,
                          .bitmap = bitmap.Cropped(left, bottom, right, top),
                          .extent = {x - left, y - bottom, width, height}});
        Trim(pieces.back());
    }
    return pieces;
}

void WriteAtlas(std::vector<std::vector<Piece>> pictures, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    AtlasWriter writer(folder);
    // By the name of their pages: the folder's common ones first, under no name.
    std::map<std::string, std::vector<std::vector<Piece>>> groups;
    for (std::vector<Piece>& picture : pictures) {
        std::map<std::string, std::vector<Piece>> parts;
        for (Piece& piece : picture) parts[piece.view.pages].push_back(std::move(piece));
        for (auto& [pages, part] : parts) groups[pages].push_back(std::move(part));
    }
    for (auto& [pages, group] : groups) {
        std::vector<Piece> shared;
        for (std::vector<Piece>& picture : group) {
            std::vector<Piece> small;
            for (Piece& piece : picture) IsBackdrop(piece) ? writer.AddAlone(piece) : small.push_back(std::move(piece));
            if (AreaOf(small) > kPageSide * kPageSide / 2) {
                writer.AddPacked(std::move(small));
            } else {
                std::ranges::move(small, std::back_inserter(shared));
            }
        }
        writer.AddPacked(std::move(shared));
    }
}
