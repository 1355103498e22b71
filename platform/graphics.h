// The graphics kit: two 640 x 350 pages of 16-colour pixels, drawn in software.
//
// It follows the classic PC graphics kit the game was written for: corners are inclusive,
// every drawing coordinate is relative to the current viewport, drawing is clipped to the
// viewport when its clip flag is set, and lines and text move a current position.
// Where that kit was ambiguous, the graphics_*.cpp files of platform/core say which choice
// was made.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace gfx {

constexpr int kWidth = 640;
constexpr int kHeight = 350;
constexpr int kPages = 2;

// Adapter answers of DetectGraph, numbered as the kit numbers them.
enum Adapter : int {
  kDetectNone = 0,
  kCga = 1,
  kMcga = 2,
  kEga = 3,
  kEga64 = 4,
  kEgaMono = 5,
  kIbm8514 = 6,
  kHercMono = 7,
  kAtt400 = 8,
  kVga = 9,
  kPc3270 = 10,
};
constexpr int kEgaHiMode = 1;  // 640 x 350, 16 colours

// Error codes of GraphResult (0 is no error).
enum GraphError : int {
  kGrOk = 0,
  kGrNoInitGraph = -1,
  kGrNotDetected = -2,
  kGrFileNotFound = -3,
  kGrInvalidDriver = -4,
  kGrNoLoadMem = -5,
  kGrInvalidMode = -10,
  kGrError = -11,
  kGrInvalidFont = -13,
};

int DetectGraph();            // the adapter present (the backend says; EGA or VGA normally)
bool RegisterEgaVgaDriver();  // linked-in driver; false sets GraphResult
bool RegisterTriplexFont();   // linked-in stroked font; false sets GraphResult
void InitGraph(int driver, int mode);  // sets GraphResult; clears both pages, resets all state
int GraphResult();                     // the last error, cleared by reading it
const char* GraphErrorMsg(int code);
void CloseGraph();
bool GraphActive();

// Viewport: coordinates of all drawing are relative to (x1, y1).
struct ViewPort {
  int x1 = 0, y1 = 0, x2 = kWidth - 1, y2 = kHeight - 1;
  bool clip = true;
};
void SetViewPort(int x1, int y1, int x2, int y2, bool clip);
ViewPort GetViewSettings();
void ClearViewPort();  // fills the viewport with colour 0; current position to (0, 0)
void ClearDevice();    // clears the active page, viewport back to the whole screen

// Colour and styles.
void SetColor(int colour);
int GetColor();
int GetMaxColor();  // 15

enum FillPattern : int {
  kEmptyFill = 0,  // background colour (0)
  kSolidFill = 1,
  kLineFill = 2,
  kLtSlashFill = 3,
  kSlashFill = 4,
  kBkSlashFill = 5,
  kLtBkSlashFill = 6,
  kHatchFill = 7,
  kXHatchFill = 8,
  kInterleaveFill = 9,
  kWideDotFill = 10,
  kCloseDotFill = 11,
};
void SetFillStyle(int pattern, int colour);

enum LineStyle : int { kSolidLn = 0, kDottedLn = 1, kCenterLn = 2, kDashedLn = 3, kUserBitLn = 4 };
constexpr int kNormWidth = 1;
constexpr int kThickWidth = 3;
void SetLineStyle(int style, unsigned pattern, int thickness);

enum WriteMode : int { kCopyPut = 0, kXorPut = 1, kOrPut = 2, kAndPut = 3, kNotPut = 4 };
void SetWriteMode(int mode);  // for lines and rectangles: copy or XOR

// Drawing, in viewport coordinates.
void PutPixel(int x, int y, int colour);
int GetPixel(int x, int y);  // 0 outside the screen
void Line(int x1, int y1, int x2, int y2);
void LineTo(int x, int y);
void MoveTo(int x, int y);
int GetX();
int GetY();
void Rectangle(int x1, int y1, int x2, int y2);
void Bar(int x1, int y1, int x2, int y2);  // fill style, no outline
// Elliptical arc from stangle to endangle degrees, counter-clockwise from 3 o'clock.
void Ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius);
// Paints the region around (x, y) that is bounded by pixels of the border colour
// with the fill style. The region is found first and painted afterwards, so a pattern
// drawn in the border's own colour fills it correctly.
void FloodFill(int x, int y, int border);

// Text.
enum Font : int { kDefaultFont = 0, kTriplexFont = 1 };
enum Direction : int { kHorizDir = 0, kVertDir = 1 };
enum HorizJustify : int { kLeftText = 0, kCenterText = 1, kRightText = 2 };
enum VertJustify : int { kBottomText = 0, kVCenterText = 1, kTopText = 2 };
void SetTextStyle(int font, int direction, int size);
void SetTextJustify(int horiz, int vert);
void OutTextXY(int x, int y, std::string_view text);
void OutText(std::string_view text);  // at the current position; moves it for left-justified text
int TextWidth(std::string_view text);
int TextHeight(std::string_view text);

// Images in the kit's get-image byte form: int16 width-1, int16 height-1, then each row as
// the plane rows 3, 2, 1, 0 of (width + 7) / 8 bytes, leftmost pixel in bit 7.
using Image = std::vector<std::uint8_t>;
unsigned ImageSize(int x1, int y1, int x2, int y2);  // bytes a buffer needs (132 + 2 for 16 x 16)
void GetImage(int x1, int y1, int x2, int y2, Image& out);
// Draws an image with its top left at (x, y). Images that do not fit the viewport are clipped.
// Returns false, drawing nothing, for a buffer too short for its stated size.
bool PutImage(int x, int y, const std::uint8_t* image, std::size_t size, int op);
inline bool PutImage(int x, int y, const Image& image, int op) {
  return PutImage(x, y, image.data(), image.size(), op);
}

// Two display pages.
void SetActivePage(int page);
void SetVisualPage(int page);
int GetActivePage();
int GetVisualPage();

// For the backends: the pixels of a page, 640 x 350 colour numbers, row by row.
const std::uint8_t* PagePixels(int page);
// Default EGA palette as 0xRRGGBB.
std::uint32_t PaletteRgb(int colour);

// Text observer: every text the programs draw is reported here, whatever its font, so the
// headless harness can log it. x and y are screen pixels (viewport offset applied).
using TextObserver =
    std::function<void(std::string_view font, int x, int y, int colour, std::string_view text)>;
void SetTextObserver(TextObserver observer);
// Called by the kit itself and by the game's own pixel fonts; x, y are viewport-relative.
void ReportText(std::string_view font, int x, int y, int colour, std::string_view text);

}  // namespace gfx
