/*
 * Opens font files through SDL_ttf and shares one Font among the names that lead to the same path.
 * A font keeps two faces: one stays at a single large size and yields the measures, which are
 * scaled down on request, while the other is resized for the character being drawn. Font::get
 * resolves a name to a path and constructs the font when that path is new; rasterize then renders
 * a character and crops it to its ink. Measures are cached inside const methods and nothing is
 * locked, so fonts and the shared catalogue belong to one thread.
 */
#include "stage/text/Font.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <unordered_map>

#include "stage/base/Files.h"
#include "stage/base/Log.h"
#include "stage/render/Surface.h"

namespace stage {
namespace {

// The library measures in whole pixels, so measures are taken at a size where that hardly matters.
constexpr int kMeasuringSize = 1024;
// Chinese and its neighbours are never kerned.
constexpr char32_t kFirstUnkerned = 0x2E80;
constexpr const char* kInstalledFont = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf";

// Names are kept as they were asked for and paths as they were resolved, so two names that fall
// back to the same file share one Font, and with it one id and one set of glyphs.
struct Catalogue {
    std::string defaultFile;
    std::map<std::string, std::shared_ptr<Font>> byName;
    std::map<std::string, std::shared_ptr<Font>> byPath;
    // Keeps counting when the caches are cleared, so a font made afterwards cannot take the id of
    // an earlier one.
    unsigned lastId = 0;
};

Catalogue& catalogue() {
    static Catalogue instance;
    return instance;
}

// Tries the name, then the default, then the installed font. The last path is returned unchecked;
// whether it can be read shows only when a Font opens it.
std::string findFontFile(const std::string& name) {
    for (const std::string& candidate : {name, catalogue().defaultFile}) {
        std::string path = Files::fullPath(candidate);
        if (!path.empty()) return path;
    }
    return kInstalledFont;
}

// A measure of 512 taken at size 1024 becomes 512 * 20 / 1024 = 10 at size 20.
float atSize(int measure, float size) {
    return static_cast<float>(measure) * size / kMeasuringSize;
}

// Cuts the inked pixels out of a rendered line, whose pen lies at (penX, baseline).
GlyphBitmap cropToInk(const SDL_Surface& line, int penX, int baseline) {
    // The pitch counts bytes, hence the division. The shift needs no mask because blended text has
    // its alpha in the top byte.
    const auto alphaAt = [&](int x, int y) {
        return static_cast<const Uint32*>(line.pixels)[y * (line.pitch / sizeof(Uint32)) + x] >> line.format->Ashift;
    };
    // The bounds start inside out, so the first inked pixel replaces all four; right stays -1 only
    // when there is no ink.
    int left = line.w, right = -1, top = line.h, bottom = -1;
    for (int y = 0; y < line.h; ++y) {
        for (int x = 0; x < line.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};

    // With the pen at 2 and ink in columns 0 to 9, the width is 10 and left is -2. A baseline at
    // 20 and a first inked row of 5 give a top of 15.
    GlyphBitmap bitmap{right - left + 1, bottom - top + 1, left - penX, baseline - top};
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) bitmap.coverage.push_back(static_cast<uint8_t>(alphaAt(x, y)));
    }
    return bitmap;
}

// The font file in memory, read only as far as its characters are needed. Read through the file instead, each
// character's shape costs the library several system calls.
class MappedFile {
public:
    explicit MappedFile(const std::string& path) {
        const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (file >= 0 && fstat(file, &status) == 0 && status.st_size > 0) {
            void* bytes = mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE, file, 0);
            if (bytes != MAP_FAILED) {
                m_bytes = bytes;
                m_size = static_cast<size_t>(status.st_size);
            }
        }
        // The mapping stays valid after its descriptor is closed.
        if (file >= 0) ::close(file);
    }
    ~MappedFile() {
        if (m_bytes) munmap(m_bytes, m_size);
    }
    // A copy would unmap the same bytes a second time.
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Null when nothing is mapped or the size does not fit SDL's int; the caller then opens the
    // font by its path.
    SDL_RWops* open() const {
        return m_bytes && m_size <= INT_MAX ? SDL_RWFromConstMem(m_bytes, static_cast<int>(m_size)) : nullptr;
    }

private:
    void* m_bytes = nullptr;
    size_t m_size = 0;
};

}  // namespace

struct Font::Faces {
    using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    // Members are initialised in the order of their declaration, so the mapping is ready before
    // open() reads it.
    explicit Faces(const std::string& path)
        : file(path), measuring(open(path, TTF_HINTING_NONE)), drawing(open(path, TTF_HINTING_LIGHT)) {}

    // SDL_TRUE hands the stream to the library, which closes it along with the face. Measuring
    // goes unhinted because hinting bends shapes to the pixel grid of one size, and such measures
    // would not scale evenly.
    Face open(const std::string& path, int hinting) const {
        SDL_RWops* bytes = file.open();
        Face face(bytes ? TTF_OpenFontRW(bytes, SDL_TRUE, kMeasuringSize) : TTF_OpenFont(path.c_str(), kMeasuringSize),
                  TTF_CloseFont);
        if (face) TTF_SetFontHinting(face.get(), hinting);
        return face;
    }

    // Outlives the faces that read it.
    MappedFile file;
    // Both are null when the file is no font; its text then has no size.
    Face measuring;
    Face drawing;
    // The size the drawing face has now, which starts as the one it was opened at.
    int drawingSize = kMeasuringSize;
    std::unordered_map<char32_t, int> advances;
    std::map<std::pair<char32_t, char32_t>, int> kernings;
};

std::shared_ptr<Font> Font::get(const std::string& file) {
    // An unknown name gets an empty entry here, filled in by the last line. The reference holds
    // because nothing in between changes byName.
    std::shared_ptr<Font>& named = catalogue().byName[file];
    if (named) return named;
    const std::string path = findFontFile(file);
    std::shared_ptr<Font>& font = catalogue().byPath[path];
    if (!font) font = std::make_shared<Font>(path);
    return named = font;
}

void Font::setDefaultFile(const std::string& file) {
    catalogue().defaultFile = file;
    // Names that fell back to the old default must be resolved again. The fonts by path stay, so
    // an unchanged path keeps its Font and id.
    catalogue().byName.clear();
}

// Fonts that are still held elsewhere live on, but the next get() opens the file anew under a new
// id.
void Font::clearCache() {
    catalogue().byName.clear();
    catalogue().byPath.clear();
}

Font::Font(const std::string& fullPath) : m_id(++catalogue().lastId) {
    // The library counts its starts, so each font pairs one TTF_Init with the TTF_Quit in its
    // destructor.
    TTF_Init();
    m_faces = std::make_unique<Faces>(fullPath);
    if (!m_faces->measuring) log("Cannot read the font %s: %s", fullPath.c_str(), TTF_GetError());
}

Font::~Font() {
    // The faces must close while the library is still running; left to the member's own
    // destruction, they would close after TTF_Quit.
    m_faces.reset();
    TTF_Quit();
}

float Font::getAdvance(char32_t character, float size) const {
    if (!m_faces->measuring || character < U' ') return 0;
    // The entry starts at 0 and keeps it if the library has no metrics, so a failed lookup is not
    // repeated.
    const auto [entry, isNew] = m_faces->advances.try_emplace(character, 0);
    if (isNew)
        TTF_GlyphMetrics32(m_faces->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
    return atSize(entry->second, size);
}

float Font::getKerning(char32_t previous, char32_t character, float size) const {
    if (!m_faces->measuring || previous >= kFirstUnkerned || character >= kFirstUnkerned) return 0;
    const auto [entry, isNew] = m_faces->kernings.try_emplace({previous, character}, 0);
    if (isNew) entry->second = TTF_GetFontKerningSizeGlyphs32(m_faces->measuring.get(), previous, character);
    return atSize(entry->second, size);
}

float Font::getAscent(float size) const {
    return m_faces->measuring ? std::round(atSize(TTF_FontAscent(m_faces->measuring.get()), size)) : 0;
}

float Font::getLineHeight(float size) const {
    return m_faces->measuring ? std::round(atSize(TTF_FontHeight(m_faces->measuring.get()), size)) : 0;
}

GlyphBitmap Font::rasterize(char32_t character, int pixelSize) const {
    TTF_Font* face = m_faces->drawing.get();
    if (!face || character <= U' ') return {};
    // Setting a size flushes the library's cached glyphs, so it is done only when the size differs
    // from the last one.
    if (std::exchange(m_faces->drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(face, pixelSize);

    int minX = 0;
    int maxY = 0;
    if (TTF_GlyphMetrics32(face, character, &minX, nullptr, nullptr, &maxY, nullptr) != 0) return {};
    const Surface line(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
    // The library moves the pen in when a character sticks out to the left or above the line.
    return line ? cropToInk(*line, std::max(-minX, 0), std::max(TTF_FontAscent(face), maxY)) : GlyphBitmap();
}

}  // namespace stage
