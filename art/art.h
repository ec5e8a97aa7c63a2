// The drawing library: every picture of the course drawn by code from a short key, and label text.
#pragma once

#include "art/bitmap.h"
#include "art/jpeg.h"
#include "art/keys.h"
#include "art/label.h"
#include "art/render.h"
