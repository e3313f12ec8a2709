/*
 * Joins FlightGear to the panel's variable store. A UDP listener, a telnet writer and the
 * key-event model are kept in `Parts`, out of the header. `advance_frame` runs each frame: it
 * advances the tick, publishes the newest line, checks for silence and sends waiting writes.
 * `apply` turns a key event into store changes and telnet property writes. Both read and update
 * `lost_` and `last_line_`, and both use the same clock.
 */
#include "panel_flightgear/flightgear_link.h"

#include "key_event_effects.h"
#include "panel_abi/vocabulary.h"
#include "property_writes.h"
#include "sample_tokens.h"
#include "telnet_writer.h"
#include "udp_listener.h"

namespace panel_flightgear {

struct FlightGearLink::Parts {
    UdpListener listener;
    std::unique_ptr<TelnetWriter> writer;
    KeyEventEffects effects;
    // Kept as a double because the tick token is set with `set_number`.
    double ticks = 0.0;
};

FlightGearLink::FlightGearLink(panel_variables::VariableStore& store, LinkOptions options)
    : store_(store), options_(std::move(options)), parts_(std::make_unique<Parts>()) {
    // The telnet writer is made only when the listener opens. After a failure `problem_` is set
    // and `writer` stays null.
    if (parts_->listener.open(options_.listen_address, options_.port, options_.sender, &problem_)) {
        const uint16_t telnet_port =
            options_.telnet_port != 0 ? options_.telnet_port : static_cast<uint16_t>(parts_->listener.port() + 1);
        parts_->writer = std::make_unique<TelnetWriter>(options_.telnet_address, telnet_port);
    }
    // These tokens are published even when listening failed, so the panel still has its own values
    // and the fixed ones.
    parts_->effects.publish_own_tokens(store_);
    publish_fixed_tokens(store_);
    // Starts the silence timer at construction. Because `lost_` starts true, no loss is reported
    // before the first line arrives.
    last_line_ = now();
}

FlightGearLink::~FlightGearLink() = default;

uint16_t FlightGearLink::port() const { return parts_->listener.port(); }

std::chrono::steady_clock::time_point FlightGearLink::now() const {
    return options_.clock ? options_.clock() : std::chrono::steady_clock::now();
}

void FlightGearLink::report(const std::string& line) {
    if (report_) report_(line);
}

void FlightGearLink::advance_frame() {
    parts_->ticks += 1.0;
    store_.set_number(panel_abi::token::kTickCount, parts_->ticks);
    // The tick still advances without a stream. Returning here also keeps the null writer from
    // being pumped.
    if (!problem_.empty()) return;
    const auto time = now();
    // Takes only the newest waiting line, and the counts record what became of the lines that
    // arrived.
    if (const auto sample = parts_->listener.take_newest(counts_)) {
        publish_sample(*sample, store_);
        last_line_ = time;
        if (lost_) {
            lost_ = false;
            report("FlightGear is sending: the panel flies its aircraft");
        }
    } else if (!lost_ && time - last_line_ >= kSilenceLimit) {
        lost_ = true;
        report("no data from FlightGear for 1 s: the displays and radios are off until it sends again");
    }
    // Sends waiting writes using the same time read for the health check.
    parts_->writer->pump(time);
}

void FlightGearLink::apply(const panel_abi::KeyEvent& event) {
    const std::vector<uint32_t> changed = parts_->effects.apply(event, store_);
    // The panel has already been updated by the model. Without a writer, nothing goes to
    // FlightGear.
    if (!parts_->writer) return;
    for (uint32_t id : changed)
        for (const PropertyWrite& write : property_writes(id, store_)) parts_->writer->set(write.path, write.value);
    parts_->writer->pump(now());
}

}  // namespace panel_flightgear
