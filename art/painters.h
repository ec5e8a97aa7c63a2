// The painters behind `render`: one per key kind, each drawing its key's fields into a w by h canvas.
#pragma once

#include "art/bitmap.h"
#include "art/key_format.h"

#include <cairo.h>

#include <string>

namespace art::detail {

using Painter = void (*)(cairo_t* cr, const KeyFields& fields, double w, double h);

void paintFace(cairo_t*, const KeyFields&, double w, double h);
void paintLetter(cairo_t*, const KeyFields&, double w, double h);
void paintButton(cairo_t*, const KeyFields&, double w, double h);
void paintClose(cairo_t*, const KeyFields&, double w, double h);
void paintTab(cairo_t*, const KeyFields&, double w, double h);
void paintRoundButton(cairo_t*, const KeyFields&, double w, double h);
void paintMarker(cairo_t*, const KeyFields&, double w, double h);
void paintDecoration(cairo_t*, const KeyFields&, double w, double h);
void paintFrame(cairo_t*, const KeyFields&, double w, double h);
void paintRainbowFrame(cairo_t*, const KeyFields&, double w, double h);
void paintPlate(cairo_t*, const KeyFields&, double w, double h);
void paintPlaceholder(cairo_t*, const KeyFields&, double w, double h);

void paintLogo(cairo_t*, const KeyFields&, double w, double h);
void paintManualCover(cairo_t*, const KeyFields&, double w, double h);
void paintGreeting(cairo_t*, const KeyFields&, double w, double h);
void paintHand(cairo_t*, const KeyFields&, double w, double h);
void paintStar(cairo_t*, const KeyFields&, double w, double h);
void paintMouth(cairo_t*, const KeyFields&, double w, double h);
void paintBox(cairo_t*, const KeyFields&, double w, double h);
void paintDictionary(cairo_t*, const KeyFields&, double w, double h);
void paintCharacter(cairo_t*, const KeyFields&, double w, double h);

void paintThing(cairo_t*, const KeyFields&, double w, double h);
void paintSentence(cairo_t*, const KeyFields&, double w, double h);
void paintClock(cairo_t*, const KeyFields&, double w, double h);
void paintClockSpin(cairo_t*, const KeyFields&, double w, double h);
/// The parts of the clock pictures, in the 100-unit square: the gold-rimmed dial with its numerals, the
/// two hands at their angles (radians clockwise from twelve) and the pin over them. The hands' lengths keep
/// their tips inside the ring of numerals.
inline constexpr double kClockMinuteHand = 22, kClockHourHand = 15.5;
void clockDial(cairo_t* cr);
void clockHands(cairo_t* cr, double hourAngle, double minuteAngle, double alpha);
void clockPin(cairo_t* cr);
void paintCaption(cairo_t*, const KeyFields&, double w, double h);

void paintTemplate(cairo_t*, const KeyFields&, double w, double h);
void paintEraser(cairo_t*, const KeyFields&, double w, double h);

void paintBookPage(cairo_t*, const KeyFields&, double w, double h);

void paintScene(cairo_t*, const KeyFields&, double w, double h);
void paintArrangement(cairo_t*, const KeyFields&, double w, double h);

void paintCalendar(cairo_t*, const KeyFields&, double w, double h);

void paintDog(cairo_t*, const KeyFields&, double w, double h);
/// Candy standing, facing right, filling the square of `side` at (x, y) with no lawn or sky round her.
void candyInSquare(cairo_t* cr, double x, double y, double side);
void paintBaseballKit(cairo_t*, const KeyFields&, double w, double h);

void paintFlagBoy(cairo_t*, const KeyFields&, double w, double h);
void paintFlag(cairo_t*, const KeyFields&, double w, double h);
void paintCastAmong(cairo_t*, const KeyFields&, double w, double h);

void paintHill(cairo_t*, const KeyFields&, double w, double h);
void paintRunner(cairo_t*, const KeyFields&, double w, double h);
void paintCook(cairo_t*, const KeyFields&, double w, double h);

void paintScreen(cairo_t*, const KeyFields&, double w, double h);

/// The pressed look: the plain picture pushed in, a little smaller, darker and shaded at its top left.
void paintPressed(cairo_t* cr, const Bitmap& plain, double w, double h);
/// The dimmed look: the plain picture half faded to white, so that white stays white.
void paintDimmed(cairo_t* cr, const Bitmap& plain, double w, double h);

/// Draws the whole-picture `painter` of `key` into the square of `side` at (x, y), clipped to it.
void inSquare(cairo_t* cr, Painter painter, const std::string& key, double x, double y, double side);

/// A unit square drawing area of side `side` centred in w by h: the figures keep their proportions.
void enterSquare(cairo_t* cr, double w, double h, double side = 100);

} // namespace art::detail
