// Each line is rendered on its own and copied into one canvas, so alignment and the dimensions
// box are ours rather than whatever the SDL_ttf version at hand does with wrapped text.
#include "engine/ui/LabelTTF.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/TexturedQuad.h"
#include "engine/ui/SystemFontCache.h"
#include "engine/ui/Utf8.h"

namespace ov {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n') {
      lines.emplace_back();
    } else if (c != '\r') {
      lines.back().push_back(c);
    }
  }
  return lines;
}

int boxSide(float wanted, int fromText) {
  const int side = wanted > 0.0f ? static_cast<int>(std::ceil(wanted)) : fromText;
  return std::clamp(side, 0, LabelTTF::kMaxTexturePixels);
}

}  // namespace

LabelTTF::LabelTTF() = default;

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextHAlignment hAlignment,
                           TextVAlignment vAlignment) {
  return ov::create<LabelTTF>(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
}

bool LabelTTF::init(const std::string& text, const std::string& fontName, float fontSize,
                    const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  text_ = text;
  fontName_ = fontName;
  fontSize_ = fontSize;
  dimensions_ = dimensions;
  hAlignment_ = hAlignment;
  vAlignment_ = vAlignment;
  render();
  return true;
}

void LabelTTF::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  render();
}

void LabelTTF::setFontSize(float fontSize) {
  fontSize_ = fontSize;
  render();
}

void LabelTTF::setDimensions(const Size& dimensions) {
  dimensions_ = dimensions;
  render();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment alignment) {
  hAlignment_ = alignment;
  render();
}

void LabelTTF::setVerticalAlignment(TextVAlignment alignment) {
  vAlignment_ = alignment;
  render();
}

void LabelTTF::render() {
  texture_ = nullptr;
  TTF_Font* font = SystemFontCache::getInstance()->font(
      fontName_, static_cast<int>(std::lround(fontSize_)), containsCjk(decodeUtf8(text_)));
  if (!font) {
    setContentSize(dimensions_);
    return;
  }
  const int lineSkip = TTF_FontLineSkip(font);
  const std::vector<std::string> lines =
      text_.empty() ? std::vector<std::string>() : splitLines(text_);
  std::vector<SurfacePtr> rendered;
  int textWidth = 0;
  for (const std::string& line : lines) {
    rendered.emplace_back(
        line.empty() ? nullptr
                     : TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255}));
    if (rendered.back()) textWidth = std::max(textWidth, rendered.back()->w);
  }
  const int textHeight = static_cast<int>(lines.size()) * lineSkip;
  const int width = boxSide(dimensions_.width, textWidth);
  const int height = boxSide(dimensions_.height, textHeight);
  setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
  if (width == 0 || height == 0 || textWidth == 0) return;

  SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!canvas) return;
  const float top = static_cast<float>(height - textHeight) * alignmentFactor(vAlignment_);
  for (std::size_t i = 0; i < rendered.size(); ++i) {
    SDL_Surface* line = rendered[i].get();
    if (!line) continue;
    SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
    SDL_Rect where{
        static_cast<int>(static_cast<float>(width - line->w) * alignmentFactor(hAlignment_)),
        static_cast<int>(top) + static_cast<int>(i) * lineSkip, line->w, line->h};
    SDL_BlitSurface(line, nullptr, canvas.get(), &where);
  }
  texture_ = Texture::createWithSurface(canvas.get());
}

void LabelTTF::draw(Renderer& renderer, const AffineTransform& worldTransform) {
  if (!texture_ || getDisplayedOpacity() == 0) return;
  const Size size = getContentSize();
  Vertex quad[4];
  fillTexturedQuad(worldTransform, Rect(0, 0, size.width, size.height),
                   {0, 0, size.width, size.height}, static_cast<float>(texture_->getPixelsWide()),
                   static_cast<float>(texture_->getPixelsHigh()),
                   displayedVertexColor(getDisplayedColor(), getDisplayedOpacity()), quad);
  renderer.drawQuad(texture_.get(), BlendMode::Alpha, quad);
}

}  // namespace ov
