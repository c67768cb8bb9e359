// Reading the star catalogue: a bounded file, one stream of 4716 numbers,
// kept only when complete.
#include "views/star_catalogue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "base/number_text.h"

namespace orr {

namespace {

// Loads two text files into the star map's state: the catalogue, which the map cannot do without,
// and the stars' own motions, which it can. Each parser fills a scratch table and copies it over
// only after the whole input has passed, so a fault leaves the caller's table alone. The loaders
// choose the path, read with a size limit and decide what a fault means: an error for the
// catalogue, a table of unknown motions for the other file.
constexpr char endOfFileMark = '\x1A';

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// Walks the text number by number.
class NumberStream {
public:
    // Without the mark, find returns npos and substr keeps the whole text.
    explicit NumberStream(std::string_view text) : text_(text.substr(0, text.find(endOfFileMark))) {}

    // The next number, or the fault that stops the reading.
    CatalogueFault next(double& value) {
        skipSeparator();
        // Tested after the separator, so a text ending in a comma counts as ending early, not as
        // holding a bad number.
        if (pos_ >= text_.size()) return CatalogueFault::endsEarly;
        const std::optional<ParsedNumber> number = leadingNumber(text_.substr(pos_));
        if (!number || number->length == 0) return CatalogueFault::notANumber;
        pos_ += number->length;
        // A number has to end at a blank, a comma or the end of the text, so digits with letters
        // attached are refused instead of being split in two.
        if (pos_ < text_.size() && !isBlank(text_[pos_]) && text_[pos_] != ',') return CatalogueFault::notANumber;
        value = number->value;
        first_ = false;
        return CatalogueFault::none;
    }

private:
    // Blanks and line ends, with one comma among them after a number.
    void skipSeparator() {
        skipBlanks();
        // Until one number has been read, a comma is not skipped, so the text cannot open with
        // one.
        if (!first_ && pos_ < text_.size() && text_[pos_] == ',') {
            ++pos_;
            skipBlanks();
        }
    }
    void skipBlanks() {
        while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    bool first_ = true;
};

// The next comma-separated number of a motion line, the line left after its comma.
bool nextMotionNumber(std::string_view& line, double& value) {
    const std::size_t comma = line.find(',');
    const std::string_view item = line.substr(0, comma);
    // After the last item the line becomes empty, and a further call would find no number in it.
    line = comma == std::string_view::npos ? std::string_view{} : line.substr(comma + 1);
    const std::optional<ParsedNumber> number = leadingNumber(item);
    if (!number || number->length == 0 || number->length != item.size()) return false;
    value = number->value;
    // The largest finite double is refused along with infinity and NaN, so an overflow clamped to
    // that limit does not pass as a value.
    return std::isfinite(value) && std::fabs(value) < std::numeric_limits<double>::max();
}

bool parseMotionLine(std::string_view line, StarMotions& motions) {
    constexpr std::ptrdiff_t commas = 3;  // four values
    // Counted first because the four reads below would not notice a fifth item.
    if (std::count(line.begin(), line.end(), ',') != commas) return false;
    double number = 0;
    StarMotion motion;
    if (!nextMotionNumber(line, number) || !nextMotionNumber(line, motion.rightAscensionMasPerYear) ||
        !nextMotionNumber(line, motion.declinationMasPerYear) || !nextMotionNumber(line, motion.parallaxMas))
        return false;
    // The range is checked before the cast to an index, which is undefined for NaN or a value that
    // does not fit. A number such as 12.5 passes the range but fails the floor test.
    if (!(number >= 1 && number <= catalogueStars) || number != std::floor(number)) return false;
    StarMotion& slot = motions[static_cast<std::size_t>(number)];
    // A second line for the same star rejects the file, so the order of lines never decides which
    // value wins.
    if (slot.known) return false;
    motion.known = true;
    slot = motion;
    return true;
}

}  // namespace

CatalogueFault parseCatalogue(std::string_view text, StarCatalogue& stars) {
    // Read into a scratch copy so that a half-read catalogue is never kept.
    auto scratch = std::make_unique<StarCatalogue>();
    NumberStream numbers(text);
    // Entry 0 is not filled, so a star's number is its index. Three numbers for each of 1572 stars
    // make the 4716 reads.
    for (std::size_t star = 1; star <= catalogueStars; ++star) {
        for (auto* table : {&scratch->rightAscension, &scratch->declination, &scratch->magnitude}) {
            if (const CatalogueFault fault = numbers.next((*table)[star]); fault != CatalogueFault::none)
                return fault;
        }
    }
    stars = *scratch;
    return CatalogueFault::none;
}

bool parseStarMotions(std::string_view text, StarMotions& motions) {
    auto scratch = std::make_unique<StarMotions>();
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The text moves on before any continue below; otherwise a skipped line would be read
        // forever.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // With DOS line ends a blank line holds just the carriage return, and it becomes empty
        // here.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        if (!parseMotionLine(line, *scratch)) return false;
    }
    motions = *scratch;
    return true;
}

std::filesystem::path cataloguePath(const CatalogueLocation& location, ProgramFiles& files) {
    // Returned without checking that it exists; a wrong path shows up as notFound when the file is
    // read.
    if (location.explicitFile) return *location.explicitFile;
    std::filesystem::path inDirectory = files.pathOf(catalogueFileName);
    if (files.fileSystem().exists(inDirectory)) return inDirectory;
    return location.dataDirectory / std::string(catalogueFileName);
}

void loadCatalogue(ViewContext& ctx) {
    ProgramFiles& files = ctx.pc.files();
    const std::filesystem::path path = cataloguePath(ctx.catalogueLocation, files);
    const FileRead read = files.fileSystem().readFile(path, largestCatalogueBytes);
    ErrorChannel& errors = files.errors();
    const std::string named = path.string() + ": the star catalogue ";
    switch (read.fault) {
        case FileFault::none: break;
        // Returns with catalogueLoaded still false, so the next plot tries the file again.
        case FileFault::notFound: errors.raise(errnum::fileNotFound, path.string()); return;
        // No break follows the raiseFatal calls in this function: they end the program, and the
        // cases rely on control not coming back.
        case FileFault::tooLarge: errors.raiseFatal(errnum::pathFileAccess, named + "is over 4 MiB");
        case FileFault::permissionDenied:
        case FileFault::diskFull:
        case FileFault::accessError:
            errors.raiseFatal(errorNumberOf(read.fault), named + "cannot be read (" +
                                                            std::string(faultText(read.fault)) + ")");
    }
    // A damaged catalogue ends the program at once: a star map without its
    // stars would look like an empty sky.
    switch (parseCatalogue(read.bytes, ctx.view.starMap.catalogue)) {
        case CatalogueFault::none: ctx.view.starMap.catalogueLoaded = true; return;
        case CatalogueFault::endsEarly:
            errors.raiseFatal(errnum::inputPastEnd, named + "ends before its 1572nd star");
        case CatalogueFault::notANumber:
            errors.raiseFatal(errnum::illegalFunctionCall, named + "holds text that is not a number");
    }
}

void loadStarMotions(ViewContext& ctx) {
    StarMapState& map = ctx.view.starMap;
    if (map.motionsLoaded) return;
    // Set before the read, so a missing or damaged file is not tried again at each plot.
    map.motionsLoaded = true;
    ProgramFiles& files = ctx.pc.files();
    const std::filesystem::path path =
        cataloguePath(ctx.catalogueLocation, files).parent_path() / std::string(starMotionFileName);
    const FileRead read = files.fileSystem().readFile(path, largestCatalogueBytes);
    // The parser runs only if the read succeeded; if either fails, the table is reset to all
    // unknown.
    if (read.fault != FileFault::none || !parseStarMotions(read.bytes, map.motions)) map.motions = StarMotions{};
}

}  // namespace orr
