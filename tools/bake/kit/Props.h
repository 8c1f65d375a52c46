#pragma once
// Shared props in the house style, drawn in points around a given place: what many screens show alike
// exists once here.
#include <functional>
#include <string>

#include "Bake.h"
#include "Draw.h"

namespace bake {

enum class Press { Up, Down, Disabled };

// A rounded candy button of the given colour with a darker lip, a gloss and an icon drawn around its centre.
// Pressed, it sinks onto its lip and darkens; disabled, it turns grey and flat. The lip hangs below h.
inline constexpr double buttonLip = 6;
void button(cairo_t* c, double x, double y, double w, double h, Color color, Press press = Press::Up,
            const std::function<void()>& icon = {});
// A greyed version of a colour for disabled things.
Color disabled(Color color);

// A wooden board with a soft shadow and a light inner rim, as the header panels are.
void woodPanel(cairo_t* c, double x, double y, double w, double h, double radius = 24);
// A cream card with an ink outline, for dialogs and item cards.
void paperPanel(cairo_t* c, double x, double y, double w, double h, double radius = 22);
// A rounded meter: a dark groove, filled to `share` with a glossy colour.
void meter(cairo_t* c, double x, double y, double w, double h, double share, Color color);
// A thin ink-outlined ribbon banner for titles.
void ribbon(cairo_t* c, double x, double y, double w, double h, Color color);

// Round things, drawn around their centre, r is the radius.
void coin(cairo_t* c, double x, double y, double r);
void heart(cairo_t* c, double x, double y, double r, Color color = Color::hex(palette::pink));
void sparkle(cairo_t* c, double x, double y, double r, Color color = Color::hex("#ffffff"));

// The care icons on the concept's bottom bar, about 72 points across, around (0, 0).
void fishIcon(cairo_t* c);
void pawIcon(cairo_t* c);
void basketIcon(cairo_t* c);
void pinIcon(cairo_t* c);
void starIcon(cairo_t* c);

// Food around its centre, about `size` points across.
void fish(cairo_t* c, double x, double y, double size, Color color = Color::hex("#8ab6d6"));
void bowl(cairo_t* c, double x, double y, double size, Color color, Color food = Color::hex("#c88a4a"));
void apple(cairo_t* c, double x, double y, double size, Color color = Color::hex("#f0524a"));
void pear(cairo_t* c, double x, double y, double size);
void banana(cairo_t* c, double x, double y, double size);
void cherries(cairo_t* c, double x, double y, double size);
void strawberry(cairo_t* c, double x, double y, double size);
void orangeFruit(cairo_t* c, double x, double y, double size);
void carrot(cairo_t* c, double x, double y, double size);
void cheese(cairo_t* c, double x, double y, double size);
void milk(cairo_t* c, double x, double y, double size);

// Scenery, standing on (x, y) at the given scale, without outline when far.
void tree(cairo_t* c, double x, double y, double scale, Color leaf, bool far = false);
void pine(cairo_t* c, double x, double y, double scale, Color leaf, bool far = false);
void bush(cairo_t* c, double x, double y, double scale, Color leaf);
void cloud(cairo_t* c, double x, double y, double scale, Color color = Color::hex("#ffffff"));
void hills(cairo_t* c, double width, double top, double depth, Color color, int seed);
void flower(cairo_t* c, double x, double y, double r, Color petals);
void grassTuft(cairo_t* c, double x, double y, double scale, Color color);

// A strip of equal cells, one a character, for counters that draw digits from one picture.
Picture digitStrip(const std::string& name, const std::string& characters, double cellWidth, double cellHeight,
                   double density, const TextStyle& style);

}  // namespace bake
