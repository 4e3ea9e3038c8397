// Draws the game's textures as PNG files:
//   make-textures [OUTPUT_DIR] [FONT]   (defaults: assets/textures, the installed WQY Micro Hei)
// wood.png (the desk), note_100.png, note_50.png, note_10.png (banknotes), button.png (the money
// button's top), frame.png (a rounded frame for nine-slice panels, borders of 32 pixels), 教学.png
// and 教学_en.png (the shooting mode's teaching picture: four steps of play, captioned in Chinese
// and in English). Every pixel comes from code, so the committed files can be made again byte for
// byte.

#include <stb/stb_image_write.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Rgb {
    double r, g, b;
};

// `t` is not limited here: 0 gives `a`, 1 gives `b`, and a value outside that range would
// overshoot, so callers clamp where it can happen.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// Smooth value noise on a lattice, from a fixed hash.
double Hash(int x, int y) {
    // Unsigned arithmetic wraps by definition, also for negative coordinates, so the same point
    // gives the same value on every run.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // The low 16 bits over 65535 give a value from 0 to 1, both ends included.
    return static_cast<double>((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

// Blends the hashes of the four surrounding lattice points. floor, unlike a plain cast, keeps the
// fractions within 0 to 1 for negative coordinates too.
double Noise(double x, double y) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    // Smoothstep has zero slope at both ends, so cell borders do not show as creases: a fraction
    // of 0.25 becomes 0.15625, while 0.5 stays 0.5.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = Hash(x0, y0), b = Hash(x0 + 1, y0), c = Hash(x0, y0 + 1), d = Hash(x0 + 1, y0 + 1);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Adds layers at one, two and four times the frequency. The weights sum to 1, so the result stays
// between 0 and 1 as each layer does.
double Fractal(double x, double y) {
    return Noise(x, y) * 0.5 + Noise(x * 2, y * 2) * 0.3 + Noise(x * 4, y * 4) * 0.2;
}

// A canvas of colours from 0 to 1 with a separate alpha, stored row by row from the top. It starts
// black and opaque. at() and alpha() do not check their coordinates, while Blend ignores points
// outside, so shapes and glyphs may hang over the edge. Blend changes the colour only, never the
// alpha.
class Image {
public:
    Image(int w, int h)
        : w_(w), h_(h), rgb_(static_cast<std::size_t>(w) * h, {0, 0, 0}), alpha_(rgb_.size(), 1) {}
    int w() const { return w_; }
    int h() const { return h_; }
    Rgb& at(int x, int y) { return rgb_[static_cast<std::size_t>(y) * w_ + x]; }
    double& alpha(int x, int y) { return alpha_[static_cast<std::size_t>(y) * w_ + x]; }
    // Blends `c` over the pixel with coverage `t`.
    void Blend(int x, int y, Rgb c, double t) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
        at(x, y) = Mix(at(x, y), c, Clamp01(t));
    }
    bool Save(const std::filesystem::path& path) const {
        std::vector<uint8_t> bytes;
        bytes.reserve(rgb_.size() * 4);
        // Packs each pixel as red, green, blue and alpha, one byte each, which the row stride of
        // w_ * 4 below relies on. Values are clamped and then rounded, so 0.5 is stored as 128.
        for (std::size_t i = 0; i < rgb_.size(); ++i)
            for (double v : {rgb_[i].r, rgb_[i].g, rgb_[i].b, alpha_[i]})
                bytes.push_back(static_cast<uint8_t>(std::lround(Clamp01(v) * 255)));
        return stbi_write_png(path.string().c_str(), w_, h_, 4, bytes.data(), w_ * 4) != 0;
    }

private:
    int w_, h_;
    // alpha_ takes its size from rgb_ in the constructor, and members are initialised in the order
    // declared, so rgb_ must stay ahead of alpha_.
    std::vector<Rgb> rgb_;
    std::vector<double> alpha_;
};

// Distance from (x, y) to a rounded rectangle's outline (negative inside).
double RoundedBox(double x, double y, double cx, double cy, double hw, double hh, double r) {
    // `hw` and `hh` are half sizes and `r` the corner radius. For a box with half sizes 47 and
    // radius 24, a point 47 right of the centre has qx 24 and qy -23, which gives 24 + 0 - 24 = 0:
    // on the outline. The centre itself gives -47.
    const double qx = std::fabs(x - cx) - (hw - r), qy = std::fabs(y - cy) - (hh - r);
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
}

// Open loads the font file and Draw paints text with it, so Open has to come first. The font info
// points into the loaded bytes, which must therefore stay in place for as long as text is drawn.
class Font {
public:
    bool Open(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        data_.assign(std::istreambuf_iterator<char>(in), {});
        if (data_.empty()) return false;
        const auto* bytes = reinterpret_cast<const unsigned char*>(data_.data());
        // The file may be a collection of several fonts; index 0 takes the first.
        return stbtt_InitFont(&info_, bytes, stbtt_GetFontOffsetForIndex(bytes, 0)) != 0;
    }
    // Draws UTF-32 `text` with its centre at (cx, cy), `px` pixels high.
    void Draw(Image& img, const std::u32string& text, double cx, double cy, double px, Rgb color,
              double opacity = 1) {
        const float scale = stbtt_ScaleForPixelHeight(&info_, static_cast<float>(px));
        int ascent, descent, gap;
        stbtt_GetFontVMetrics(&info_, &ascent, &descent, &gap);
        // The first pass adds up the advances, because the pen's start depends on the width of the
        // whole line.
        double width = 0;
        for (char32_t c : text) {
            int advance, lsb;
            stbtt_GetCodepointHMetrics(&info_, static_cast<int>(c), &advance, &lsb);
            width += advance * scale;
        }
        double pen = cx - width / 2;
        // y grows downwards and descent is negative. At 60 pixels with a scaled ascent of 48 and
        // descent of -12, the baseline lies 18 below the centre, so the line reaches from 30 above
        // it to 30 below.
        const double baseline = cy + (ascent + descent) * scale / 2;
        for (char32_t c : text) {
            int advance, lsb, x0, y0, x1, y1;
            stbtt_GetCodepointHMetrics(&info_, static_cast<int>(c), &advance, &lsb);
            stbtt_GetCodepointBitmapBox(&info_, static_cast<int>(c), scale, scale, &x0, &y0, &x1, &y1);
            const int bw = x1 - x0, bh = y1 - y0;
            // A space has an empty box: nothing is drawn, but the pen still moves on.
            if (bw > 0 && bh > 0) {
                std::vector<unsigned char> bitmap(static_cast<std::size_t>(bw) * bh);
                stbtt_MakeCodepointBitmap(&info_, bitmap.data(), bw, bh, bw, scale, scale,
                                          static_cast<int>(c));
                // The pen keeps its fraction and only the glyph's position is rounded, so rounding
                // errors do not add up along the line. y0 is measured from the baseline and is
                // negative above it.
                const int ox = static_cast<int>(std::lround(pen)) + x0,
                          oy = static_cast<int>(std::lround(baseline)) + y0;
                for (int y = 0; y < bh; ++y)
                    for (int x = 0; x < bw; ++x)
                        img.Blend(ox + x, oy + y, color,
                                  bitmap[static_cast<std::size_t>(y) * bw + x] / 255.0 * opacity);
            }
            pen += advance * scale;
        }
    }
    bool ok() const { return !data_.empty(); }

private:
    std::vector<char> data_;
    stbtt_fontinfo info_{};
};

Image Wood() {
    Image img(512, 512);
    const Rgb dark{0.36, 0.2, 0.1}, light{0.62, 0.4, 0.22};
    for (int y = 0; y < img.h(); ++y)
        for (int x = 0; x < img.w(); ++x) {
            // 512 rows make four planks of 128. The plank number shifts the noise and the phase of
            // the grain, so the pattern does not run on across a seam.
            const int plank = y / 128;
            const double warp = Fractal(x / 90.0 + plank * 7, y / 30.0) * 6;
            // The sine depends mainly on y, so the streaks run along x; the warp bends them by up
            // to 54 pixels.
            const double grain = 0.5 + 0.5 * std::sin((y + warp * 9) * 0.35 + plank * 1.7);
            const double fine = Noise(x / 3.0, y / 1.5);
            // The last term is constant within a plank and makes whole planks lighter or darker.
            // The sum stays between about 0.125 and 0.925, so neither end colour is reached in
            // full.
            const double t =
                Clamp01(0.35 + grain * 0.35 + (fine - 0.5) * 0.25 + (Hash(plank, 3) - 0.5) * 0.2);
            Rgb c = Mix(dark, light, t);
            if (y % 128 < 2) c = Mix(c, {0.15, 0.08, 0.04}, 0.8);  // the seam between planks
            img.at(x, y) = c;
        }
    return img;
}

// Paints in layers, each over the last: background, fine lines, frame, medallion and then the
// writing. The order matters, as the value printed on the medallion would otherwise be covered.
Image Note(Font& font, Rgb base, Rgb ink, const std::u32string& value, const std::u32string& name) {
    Image img(512, 256);
    const Rgb paper = Mix(base, {1, 1, 1}, 0.55);
    for (int y = 0; y < img.h(); ++y)
        for (int x = 0; x < img.w(); ++x) {
            const double u = x / 512.0, v = y / 256.0;
            // Brightest at about x 317, y 128 and fading to nothing at 1 / 1.2 of the scaled
            // distance. As u and v are scaled separately, the glow is an ellipse.
            const double glow = 1 - std::hypot(u - 0.62, v - 0.5) * 1.2;
            Rgb c = Mix(base, paper, Clamp01(glow));
            // Guilloche: two families of fine waves crossing.
            const double w1 = std::sin(x * 0.21 + 9 * std::sin(y * 0.045));
            const double w2 = std::sin(y * 0.23 + 7 * std::sin(x * 0.031));
            // A thin line appears wherever a wave passes near zero, twice a period, or roughly
            // every 15 pixels for the first family. Where both meet the weights add up to 0.37.
            c = Mix(c, ink, (std::fabs(w1) < 0.12 ? 0.22 : 0) + (std::fabs(w2) < 0.1 ? 0.15 : 0));
            // Frame: a dark band inside the edge with a thin light line.
            const double edge = -RoundedBox(x + 0.5, y + 0.5, 256, 128, 252, 124, 10);
            if (edge < 14) c = Mix(c, ink, edge < 4 ? 0.15 : 0.55);
            if (edge >= 8 && edge < 10) c = Mix(c, paper, 0.8);
            img.at(x, y) = c;
        }
    // The medallion: a rosette of circles on the left.
    for (int y = 0; y < img.h(); ++y)
        for (int x = 0; x < img.w(); ++x) {
            const double dx = x - 130.0, dy = y - 128.0, r = std::hypot(dx, dy), a = std::atan2(dy, dx);
            if (r < 78) {
                // Distance to a curve whose radius swings between -12 and 68 eight times round,
                // which draws eight petals. Their lines end at 70, short of the rim that starts at
                // 74, so the two weights never add.
                const double petal = std::fabs(std::sin(a * 8) * 40 + 28 - r);
                img.Blend(x, y, ink, (r > 74 ? 0.8 : 0) + (petal < 2 ? 0.5 : 0) + 0.12);
            }
        }
    if (font.ok()) {
        font.Draw(img, value, 130, 128, 60, paper);
        font.Draw(img, value, 420, 200, 70, ink);
        font.Draw(img, value, 430, 52, 36, ink);
        font.Draw(img, name, 320, 120, 44, ink, 0.85);
        font.Draw(img, U"SPLURGE BANK", 320, 168, 22, ink, 0.8);
    }
    return img;
}

Image Button() {
    Image img(256, 256);
    const Rgb red{0.86, 0.12, 0.1}, deep{0.5, 0.04, 0.05}, shine{1, 0.75, 0.7};
    for (int y = 0; y < img.h(); ++y)
        for (int x = 0; x < img.w(); ++x) {
            // Measured from the centre in units of 128 pixels, so r is about 1 at the middle of a
            // side and about 1.4 in the corners, where the clamp below holds the colour at `deep`.
            const double dx = (x - 127.5) / 128, dy = (y - 127.5) / 128, r = std::hypot(dx, dy);
            Rgb c = Mix(red, deep, Clamp01(r * r));
            // A spot up and to the left of the centre that fades out at 1 / 2.2, or about 0.45,
            // from its own middle.
            const double highlight = 1 - std::hypot(dx + 0.3, dy + 0.35) * 2.2;
            c = Mix(c, shine, Clamp01(highlight) * 0.7);
            if (r > 0.86 && r < 0.92) c = Mix(c, {1, 0.85, 0.3}, 0.8);  // a golden ring
            img.at(x, y) = c;
        }
    return img;
}

Image Frame() {
    Image img(96, 96);
    for (int y = 0; y < img.h(); ++y)
        for (int x = 0; x < img.w(); ++x) {
            // Sampled at pixel centres. The outline leaves a margin of 1 pixel, and its radius of
            // 24 fits inside the 32-pixel borders, so the curves stay in the corner slices.
            const double d = RoundedBox(x + 0.5, y + 0.5, 48, 48, 47, 47, 24);
            img.at(x, y) = d > -3 ? Rgb{0.8, 0.8, 0.8} : Rgb{1, 1, 1};
            // Alpha falls from 1 to 0 over one pixel across the outline: 1 at d = -0.5, 0.5 on the
            // line and 0 at d = 0.5.
            img.alpha(x, y) = Clamp01(0.5 - d);
        }
    return img;
}

// A filled rounded box of colour `c` blended over the image, with soft edges.
void Box(Image& img, double cx, double cy, double hw, double hh, double r, Rgb c, double opacity = 1) {
    // Only the box plus a 2-pixel margin for the soft edge is visited, cut to the image. A radius
    // equal to both half sizes gives a disc, which is how the buttons and heads are drawn.
    for (int y = std::max(0, static_cast<int>(cy - hh - 2));
         y < std::min(img.h(), static_cast<int>(cy + hh + 2)); ++y)
        for (int x = std::max(0, static_cast<int>(cx - hw - 2));
             x < std::min(img.w(), static_cast<int>(cx + hw + 2)); ++x)
            img.Blend(x, y, c, Clamp01(0.5 - RoundedBox(x + 0.5, y + 0.5, cx, cy, hw, hh, r)) * opacity);
}

// A thick arrow from (x0, y0) to (x1, y1) with a triangular head.
void Arrow(Image& img, double x0, double y0, double x1, double y1, Rgb c) {
    // (ux, uy) is the unit vector along the arrow. The two ends must differ, since the length is a
    // divisor.
    const double len = std::hypot(x1 - x0, y1 - y0), ux = (x1 - x0) / len, uy = (y1 - y0) / len;
    for (int y = 0; y < img.h(); ++y)
        for (int x = 0; x < img.w(); ++x) {
            const double px = x + 0.5 - x0, py = y + 0.5 - y0;
            // Splits the pixel's offset into the distance along the arrow and the distance to
            // either side of it.
            const double along = px * ux + py * uy, across = std::fabs(-px * uy + py * ux);
            const double head = len - 34;
            const bool shaft = along > 0 && along < head && across < 7;
            // The last 34 pixels form the head, which narrows from 23.8 on each side to a point;
            // the shaft is 7 on each side.
            const bool tip = along >= head && along < len && across < (len - along) * 0.7;
            if (shaft || tip) img.Blend(x, y, c, 1);
        }
}

// The teaching picture's captions in one language.
struct TeachTexts {
    std::u32string title;
    // In the order of the cards, left to right; each caption goes under the drawing with the same
    // index.
    std::u32string steps[4];
    std::u32string footer;
};

const TeachTexts kTeachCn{
    U"射击模式怎么玩",
    {U"点红色按钮撒钱", U"把钞票拖进绿色区域装弹", U"按住射击键开火", U"别让僵尸越过红线"},
    U"拖动左下角的触摸板瞄准 · 击杀得经验 · 升级选强化"};
const TeachTexts kTeachEn{U"How to play the shooter",
                          {U"Tap the red button", U"Drag notes to the green pad", U"Hold Fire to shoot",
                           U"Stop them at the red line"},
                          U"Drag the touchpad to aim · kills give experience · level up for upgrades"};

// Both languages share the drawing and differ only in the texts. Positions are fixed pixels in a
// 1280 by 720 image, so a longer caption is neither wrapped nor shrunk.
Image Teach(Font& font, const TeachTexts& texts) {
    Image img(1280, 720);
    for (int y = 0; y < img.h(); ++y)
        for (int x = 0; x < img.w(); ++x)
            img.at(x, y) = Mix({0.1, 0.11, 0.16}, {0.16, 0.18, 0.26}, y / 720.0);
    const Rgb card{0.2, 0.22, 0.3}, gold{1, 0.82, 0.3}, white{1, 1, 1}, red{0.86, 0.2, 0.15},
        green{0.3, 0.85, 0.45}, note{0.82, 0.3, 0.35}, zombie{0.45, 0.62, 0.38};
    // Four columns of 320 pixels. Cards 290 wide leave gaps of 30 and reach from y 80 to 580, with
    // the title above and the footer below.
    const double cx[] = {160, 480, 800, 1120};
    for (double x : cx) Box(img, x, 330, 145, 250, 24, card);
    // 1: tap the red button, a note flies onto the desk.
    Box(img, cx[0], 330, 60, 60, 60, red);
    Box(img, cx[0] + 60, 230, 36, 18, 4, note);
    Box(img, cx[0] + 20, 370, 18, 18, 18, white, 0.85);
    // 2: drag the note onto the green zone.
    Box(img, cx[1] + 60, 400, 70, 50, 10, green, 0.55);
    Box(img, cx[1] - 80, 240, 36, 18, 4, note);
    // Drawn after the zone and the note so that it lies on top. It ends at (525, 380), inside the
    // zone, which spans x 470 to 610 and y 350 to 450.
    Arrow(img, cx[1] - 60, 270, cx[1] + 45, 380, white);
    // 3: hold the fire button; bullets fly.
    Box(img, cx[2], 400, 70, 70, 70, red);
    // The middle bullet sits 25 pixels higher than its neighbours.
    for (int i = 0; i < 3; ++i) Box(img, cx[2] - 40 + 40 * i, 250 - 25 * (i % 2), 8, 16, 8, gold);
    // 4: stop the zombies before the red line.
    Box(img, cx[3], 470, 130, 5, 2, red);
    for (int i = 0; i < 3; ++i) {
        // The bodies stand at x 1040, 1120 and 1200, the middle one 40 lower. Its feet reach y
        // 380, still well above the red line at 470.
        const double zx = cx[3] - 80 + 80 * i, zy = 300 + 40 * (i % 2);
        Box(img, zx, zy, 22, 40, 8, zombie);
        // With radius 18 and a centre 58 above the body's, the head just touches the body's top
        // edge, 40 above its centre.
        Box(img, zx, zy - 58, 18, 18, 18, zombie);
    }
    if (font.ok()) {
        font.Draw(img, texts.title, 640, 48, 52, gold);
        for (int i = 0; i < 4; ++i) {
            font.Draw(img, std::u32string(1, static_cast<char32_t>(U'1' + i)), cx[i], 130, 44, gold);
            font.Draw(img, texts.steps[i], cx[i], 540, 26, white);
        }
        font.Draw(img, texts.footer, 640, 650, 30, {0.8, 0.82, 0.88});
    }
    return img;
}

}  // namespace

// Opens the font, paints all pictures in memory and then saves them one by one. It returns 1 at
// the first file that cannot be written.
int main(int argc, char** argv) {
    const std::filesystem::path out = argc > 1 ? argv[1] : "assets/textures";
    const std::string fontPath = argc > 2 ? argv[2] : "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    // Creates missing parent directories too; a directory that already exists is no error.
    std::filesystem::create_directories(out);
    Font font;
    if (!font.Open(fontPath))
        std::fprintf(stderr, "make-textures: no font at %s; notes get no numbers\n", fontPath.c_str());
    struct Item {
        const char* name;
        Image image;
    };
    // All the painting happens while this array is built, so the font must have been opened before
    // it.
    Item items[] = {
        {"wood.png", Wood()},
        {"note_100.png", Note(font, {0.82, 0.3, 0.35}, {0.45, 0.05, 0.12}, U"100", U"壹佰圆")},
        {"note_50.png", Note(font, {0.35, 0.62, 0.42}, {0.05, 0.3, 0.15}, U"50", U"伍拾圆")},
        {"note_10.png", Note(font, {0.35, 0.5, 0.78}, {0.05, 0.18, 0.45}, U"10", U"拾圆")},
        {"button.png", Button()},
        {"frame.png", Frame()},
        {"教学.png", Teach(font, kTeachCn)},
        {"教学_en.png", Teach(font, kTeachEn)},
    };
    // Files are written in array order and those saved before a failure stay on disk.
    for (const Item& item : items)
        if (!item.image.Save(out / item.name)) {
            std::fprintf(stderr, "make-textures: cannot write %s\n", (out / item.name).string().c_str());
            return 1;
        }
    return 0;
}
