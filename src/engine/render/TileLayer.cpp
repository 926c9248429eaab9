/*
 * Keeps a growable grid of sprite pointers and draws it as one sprite cut from a baked texture. On
 * Awake, text rows become SetTile calls; edits from there or from other callers just mark the
 * layer dirty. The next Draw bakes the grid once, then reuses the result until another edit. Cells
 * hold bare pointers, so the sprites must outlive the layer's use of them.
 */
#include "engine/render/TileLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteField.h"
#include "engine/render/WorldPainter.h"

namespace engine {
REGISTER_COMPONENT(TileLayer);

namespace {
constexpr int kMaxBakedSize = 8192;

int PaletteIndex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return 10 + (c - 'a');
    return -1;
}
}  // namespace

void TileLayer::Fields(FieldVisitor& v) {
    v("cellSize", cellSize);
    v("tileSprites", tileSprites);
    v("rows", rows);
    SortingFields(v);
}

void TileLayer::Awake() {
    if (!rows.empty()) ApplyRows();
}

// Rows are listed top first while y grows upward, so the row index is flipped: with 3 rows, row 0
// lands at y = 2 and row 2 at y = 0. Blank characters are skipped rather than cleared, so they
// neither erase existing tiles nor grow the grid.
void TileLayer::ApplyRows() {
    const int h = static_cast<int>(rows.size());
    for (int r = 0; r < h; ++r) {
        const std::string& row = rows[static_cast<size_t>(r)];
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            const char c = row[static_cast<size_t>(x)];
            if (c == ' ' || c == '.') continue;
            const int i = PaletteIndex(c);
            if (i < 0 || i >= static_cast<int>(tileSprites.size()) || !tileSprites[static_cast<size_t>(i)]) {
                Log::Warning("TileLayer '" + gameObject().name + "': no tile sprite for '" +
                             std::string(1, c) + "' in row " + std::to_string(r));
                continue;
            }
            SetTile(x, h - 1 - r, tileSprites[static_cast<size_t>(i)]);
        }
    }
}

void TileLayer::SetTile(int x, int y, const Sprite* sprite) {
    if (x < 0 || y < 0 || x > 4096 || y > 4096) return;
    if (x >= _width || y >= _height) {
        if (!sprite) return;
        const int nw = std::max(_width, x + 1), nh = std::max(_height, y + 1);
        // The index of a cell depends on the width, so growing must copy cell by cell: going from
        // width 2 to 3 moves cell (0, 1) from index 2 to index 3.
        std::vector<const Sprite*> grown(static_cast<size_t>(nw) * nh, nullptr);
        for (int yy = 0; yy < _height; ++yy)
            for (int xx = 0; xx < _width; ++xx)
                grown[static_cast<size_t>(yy) * nw + xx] = _cells[static_cast<size_t>(yy) * _width + xx];
        _cells = std::move(grown);
        _width = nw;
        _height = nh;
    }
    const Sprite*& cell = _cells[static_cast<size_t>(y) * _width + x];
    if (cell != sprite) {
        cell = sprite;
        _dirty = true;
    }
}

const Sprite* TileLayer::GetTile(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return nullptr;
    return _cells[static_cast<size_t>(y) * _width + x];
}

void TileLayer::ClearAllTiles() {
    _cells.clear();
    _width = _height = 0;
    _baked.reset();
    _dirty = true;
}

bool TileLayer::IsVisible() const {
    return _width > 0 && _height > 0 && isActiveAndEnabled();
}

void TileLayer::Bake() {
    _dirty = false;
    float ppu = 32.0f;
    // The first sprite found sets the resolution of the whole layer; sprites of other densities
    // are resampled to it.
    for (const Sprite* s : _cells)
        if (s) {
            ppu = s->pixelsPerUnit;
            break;
        }
    // The negated test also catches NaN; Draw later divides by this value.
    if (!(cellSize > 0.0f)) cellSize = 1.0f;
    _texelsPerCell = std::max(1, static_cast<int>(std::lround(ppu * cellSize)));
    // For example, 300 cells at 32 texels would need 9600, so the cell drops to 16 texels and the
    // image to 4800.
    while (_texelsPerCell > 1 && (static_cast<long long>(_texelsPerCell) * _width > kMaxBakedSize ||
                                  static_cast<long long>(_texelsPerCell) * _height > kMaxBakedSize))
        _texelsPerCell /= 2;  // a huge layer bakes coarser rather than failing
    const int T = _texelsPerCell;
    Image img(_width * T, _height * T, 0);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const Sprite* s = _cells[static_cast<size_t>(y) * _width + x];
            if (!s || !s->texture) continue;
            const Image& src = s->texture->image();
            const int oy = (_height - 1 - y) * T, ox = x * T;  // image rows run from the top
            for (int ty = 0; ty < T; ++ty) {
                // Nearest sampling stretches the sprite's rect over the cell: for a 16-pixel rect
                // and T = 32, ty = 31 reads row 15, never past the rect.
                const int sy = s->rect.y + ty * s->rect.h / T;
                for (int tx = 0; tx < T; ++tx) {
                    const int sx = s->rect.x + tx * s->rect.w / T;
                    const uint32_t p = src.At(sx, sy);
                    if (p >> 24) img.Set(ox + tx, oy + ty, p);
                }
            }
        }
    }
    // Reusing the texture keeps its id, so a rebake is an update and not a new texture.
    if (_baked) {
        _baked->SetImage(std::move(img));
    } else {
        _baked = Texture::Create(std::move(img), "tiles:" + gameObject().name);
    }
}

void TileLayer::Draw(WorldPainter& painter) {
    if (_dirty) Bake();
    if (!_baked) return;
    Sprite whole;
    whole.texture = _baked;
    whole.rect = {0, 0, _baked->width(), _baked->height()};
    whole.pivot = {0, 0};
    // Dividing by the texel count actually baked keeps the world size right after halving: 16
    // texels per 1-unit cell still spans one unit.
    whole.pixelsPerUnit = static_cast<float>(_texelsPerCell) / cellSize;
    painter.DrawSprite(whole, transform().World(), Color::white(), false, false);
}

}  // namespace engine
