#include "tools/asset_pack/voices.h"

#include <cstdio>

namespace assets {

namespace {

struct VoiceRow {
    Speaker speaker;
    VoiceStyle style;
};

// Children speak higher than adults, and their shorter vocal tracts lift the formants as well: the girls
// come from slt lifted a little, the boys from the men's voices lifted more. Two voices of one base stand
// two semitones or more apart in pitch and differ in pace or size too. First and Second are children as
// well, one of each kind, apart from the cast's voices. The clerk is a grown man, as rms is.
constexpr VoiceRow kVoices[] = {
    // speaker, base voice, pitch (Hz), spread (Hz), pace, size
    {Speaker::Narrator, {BaseVoice::Slt}},
    {Speaker::Mail, {BaseVoice::Slt}}, // leads into the word recordings, which the narrator says
    {Speaker::Lisa, {BaseVoice::Slt, 245, 55, 1.00, 1.10}},
    {Speaker::Hana, {BaseVoice::Slt, 300, 65, 1.10, 1.15}},
    {Speaker::Bob, {BaseVoice::Awb, 240, 45, 1.00, 1.20}},
    {Speaker::Daniel, {BaseVoice::Awb, 210, 40, 1.10, 1.15}},
    {Speaker::Hiroshi, {BaseVoice::Kal16, 225, 40, 0.90, 1.20}},
    {Speaker::Clerk, {BaseVoice::Rms, 0, 0, 1.05, 1.00}},
    {Speaker::First, {BaseVoice::Slt, 205, 45, 0.90, 1.05}},
    {Speaker::Second, {BaseVoice::Kal16, 265, 50, 0.85, 1.25}},
};

const char* baseName(BaseVoice base) {
    switch (base) {
    case BaseVoice::Slt:
        return "slt";
    case BaseVoice::Awb:
        return "awb";
    case BaseVoice::Kal16:
        return "kal16";
    case BaseVoice::Rms:
        return "rms";
    }
    return "?";
}

} // namespace

VoiceStyle voiceStyle(Speaker speaker) {
    for (const VoiceRow& row : kVoices)
        if (row.speaker == speaker) return row.style;
    return {};
}

std::string voiceKey(Speaker speaker) {
    if (speaker == Speaker::Narrator) return "";
    VoiceStyle s = voiceStyle(speaker);
    char key[96];
    std::snprintf(key, sizeof key, "%s %g %g %g %g", baseName(s.base), s.pitch, s.spread, s.pace, s.size);
    return key;
}

} // namespace assets
