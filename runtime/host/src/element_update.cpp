/*
 * Turns each element's source variables and module callbacks into the ElementState values the
 * drawing reads. update_element picks an updater by element kind. Each updater refreshes the
 * element's variables from the store, then calls its callback through the ModuleCaller when the
 * field is set, and finally derives the angle, text, offsets or icon case. The oldest_generation
 * flag selects the older callback fields, which take a variable or a number instead of the
 * element, or none at all for sliders and sprites. mark_drawn must run after the update, because
 * it reads the icon case.
 */
#include "element_update.h"

#include <cmath>
#include <cstring>

#include "module_call.h"
#include "needle_angle.h"
#include "record_limits.h"

namespace panel_host {

using namespace panel_abi;

namespace {

// The value of a refreshed variable as a number, whatever its form.
double number_of(const ModuleVariable& variable) {
    // Text counts as 0. A host_type outside the three forms reads the number member.
    switch (static_cast<ValueForm>(variable.host_type)) {
    case ValueForm::integer: return variable.value.integer;
    case ValueForm::text: return 0.0;
    case ValueForm::number: break;
    }
    return variable.value.number;
}

// NaN and infinities become 0, so offsets and rotation never carry them to the drawing.
double finite_or_zero(double value) { return std::isfinite(value) ? value : 0.0; }

using Caller = PanelHost::ModuleCaller;

// A variable's value, through the callback when there is one.
double value_of(const Caller& call, const char* name, Element* element, ModuleVariable& source,
                ElementCallback callback) {
    // value stays 0.0 unless the callback returns through the caller, so a faulting callback gives
    // 0.
    if (callback == nullptr) return number_of(source);
    double value = 0.0;
    call(name, [&] { value = callback(element); });
    return value;
}

// An oldest-generation variable callback's value, or the source's own without one.
double variable_value(const Caller& call, const char* name, ModuleVariable& source,
                      VariableCallback callback) {
    if (callback == nullptr) return number_of(source);
    double value = 0.0;
    call(name, [&] { value = callback(&source); });
    return value;
}

// The first update sets the angle straight to the target. Later ones pass the previous angle, the
// target and max_turn_degrees to limit_turn, so the needle may reach the target over several
// frames.
void update_needle(const VariableStore& store, ElementState& state, bool oldest, const Caller& call) {
    auto& needle = *reinterpret_cast<Needle*>(state.element);
    store.refresh(needle.source);
    if (oldest)
        state.value = variable_value(call, "needle callback", needle.source, needle.variable_callback);
    else
        state.value = value_of(call, "needle callback", state.element, needle.source, needle.callback);
    const double target = needle_target_angle(needle, state.value);
    state.needle_angle = state.needle_placed
                             ? limit_turn(state.needle_angle, target, needle.max_turn_degrees)
                             : target;
    state.needle_placed = true;
}

// Callbacks run only after every source is refreshed. The oldest generation's callback gets the
// first source's number, not the element.
void update_text(const VariableStore& store, ElementState& state, bool oldest, const Caller& call) {
    auto& text = *reinterpret_cast<TextString*>(state.element);
    for (ModuleVariable& source : text.sources) store.refresh(source);
    if (oldest) {
        if (text.variable_callback != nullptr) {
            const double value = number_of(text.sources[0]);
            call("text callback", [&] { text.variable_callback(value); });
        }
    } else if (text.callback != nullptr) {
        call("text callback", [&] { text.callback(state.element); });
    }
    if (text.buffer == nullptr) {
        state.text.clear();
        return;
    }
    // Forcing the last byte to zero keeps strlen within the buffer whatever the module wrote. Then
    // the shorter of the length and char_count wins: "12345" with char_count 3 shows "123", and
    // with 8 shows "12345". A char_count of zero or less shows nothing.
    text.buffer[kTextBufferBytes - 1] = '\0';
    const size_t length = std::strlen(text.buffer);
    const size_t shown = text.char_count > 0 ? static_cast<size_t>(text.char_count) : 0;
    state.text.assign(text.buffer, length < shown ? length : shown);
}

// The oldest generation reads no slider callbacks, so the source values are used as they are.
// value records y; for example, x 2 with x_scale 1.5 gives slider_x 3.
void update_slider(const VariableStore& store, ElementState& state, bool oldest, const Caller& call) {
    auto& slider = *reinterpret_cast<Slider*>(state.element);
    store.refresh(slider.x_source);
    store.refresh(slider.y_source);
    const double x = value_of(call, "slider x callback", state.element, slider.x_source,
                              oldest ? nullptr : slider.x_callback);
    const double y = value_of(call, "slider y callback", state.element, slider.y_source,
                              oldest ? nullptr : slider.y_callback);
    state.value = y;
    state.slider_x = finite_or_zero(x * slider.x_scale);
    state.slider_y = finite_or_zero(y * slider.y_scale);
}

void update_icon(const VariableStore& store, ElementState& state, bool oldest, const Caller& call) {
    auto& icon = *reinterpret_cast<Icon*>(state.element);
    store.refresh(icon.source);
    if (oldest)
        state.value = variable_value(call, "icon callback", icon.source, icon.variable_callback);
    else
        state.value = value_of(call, "icon callback", state.element, icon.source, icon.callback);
    const int count = icon.case_count < kMostIconCases ? icon.case_count : kMostIconCases;
    // Truncation toward zero selects the case; anything outside 0 .. count-1 shows nothing.
    state.icon_case = (state.value > -1.0 && state.value < count) ? static_cast<int>(state.value) : -1;
}

void update_sprite(const VariableStore& store, ElementState& state, bool oldest, const Caller& call) {
    auto& sprite = *reinterpret_cast<Sprite*>(state.element);
    store.refresh(sprite.x_source);
    store.refresh(sprite.y_source);
    store.refresh(sprite.rotation_source);
    const double x = value_of(call, "sprite x callback", state.element, sprite.x_source,
                              oldest ? nullptr : sprite.x_callback);
    const double y = value_of(call, "sprite y callback", state.element, sprite.y_source,
                              oldest ? nullptr : sprite.y_callback);
    const double rotation = value_of(call, "sprite rotation callback", state.element,
                                     sprite.rotation_source, oldest ? nullptr : sprite.rotation_callback);
    state.sprite_x = finite_or_zero(x * sprite.x_scale);
    state.sprite_y = finite_or_zero(y * sprite.y_scale);
    // fmod keeps the sign of the product: 370 becomes 10 and -370 becomes -10. A NaN result is
    // turned into 0.
    state.sprite_rotation = finite_or_zero(std::fmod(rotation * sprite.rotation_scale, 360.0));
}

}  // namespace

void update_element(const VariableStore& store, ElementState& state, bool oldest_generation,
                    const Caller& call) {
    // Kinds without an updater keep their state unchanged.
    switch (state.kind) {
    case kNeedle: update_needle(store, state, oldest_generation, call); break;
    case kTextString: update_text(store, state, oldest_generation, call); break;
    case kSlider: update_slider(store, state, oldest_generation, call); break;
    case kIcon: update_icon(store, state, oldest_generation, call); break;
    case kSprite: update_sprite(store, state, oldest_generation, call); break;
    default: break;  // static and moving images have no values
    }
}

// The list ends at an all-zero record or after kMostFailureRecords entries. The first record with
// the blanking action whose key is active decides the result.
bool element_failed(const Element& element, const std::set<uint32_t>& active_failures) {
    if (element.failures == nullptr || active_failures.empty()) return false;
    for (int i = 0; i < kMostFailureRecords; ++i) {
        const FailureRecord& record = element.failures[i];
        if (record.key == 0 && record.action == 0 && record.reserved == 0) break;
        if (record.action == kFailureActionBlank && active_failures.count(record.key) != 0)
            return true;
    }
    return false;
}

// Hidden and failed are recorded even for elements that are never drawn. Drawability relies on the
// kind numbering running from kStaticImage to kSprite.
void mark_drawn(ElementState& state, const std::set<uint32_t>& active_failures) {
    state.hidden = (state.element->image_flags & kImageHidden) != 0;
    state.failed = element_failed(*state.element, active_failures);
    const bool drawable = state.kind >= kStaticImage && state.kind <= kSprite && state.kind != kMovingImage;
    // An icon outside its cases shows no picture, so nothing of it is drawn.
    const bool has_picture = state.kind != kIcon || state.icon_case >= 0;
    state.drawn = drawable && has_picture && !state.hidden && !state.failed;
}

}  // namespace panel_host
