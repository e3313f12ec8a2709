// The radio texts of a unit, rebuilt every frame from the element's own source variable:
// the four frequencies and the distance from the NAV receiver.
#include "navcom_unit.h"
#include "panel_abi/vocabulary.h"

namespace navstack::navcom {

using namespace panel_abi;

namespace {

TextString* text_of(Element* element) { return reinterpret_cast<TextString*>(element); }

// A BCD digit as "%d" writes it: a nibble above 9 takes two places. Written by hand because
// the four frequencies of every unit are written every frame.
char* put_digit(char* out, uint32_t nibble) {
    if (nibble >= 10) {
        *out++ = '1';
        nibble -= 10;
    }
    *out++ = static_cast<char>('0' + nibble);
    return out;
}

}  // namespace

// Four BCD digits d3 d2 d1 d0 in the low 16 bits stand for 1 d3 d2 . d1 d0 MHz.
double GAUGE_CALL frequency_text(Element* element) {
    TextString* text = text_of(element);
    const int32_t read = text->sources[0].value.integer;
    const uint32_t digits = static_cast<uint32_t>(read);
    char shown[12];
    char* end = shown;
    *end++ = '1';
    end = put_digit(end, (digits >> 12) & 15);
    end = put_digit(end, (digits >> 8) & 15);
    *end++ = '.';
    end = put_digit(end, (digits >> 4) & 15);
    end = put_digit(end, digits & 15);
    *end = '\0';
    readout_of(*text).text(shown);
    return static_cast<double>(read);
}

double GAUGE_CALL nav_distance_text(Element* element) {
    TextString* text = text_of(element);
    const float distance = to_single(text->sources[0].value.number);
    if (distance == kNoDmeDistance)
        readout_of(*text).text("----");
    else
        readout_of(*text).fixed(static_cast<double>(distance), 1);
    return static_cast<double>(distance);
}

}  // namespace navstack::navcom
