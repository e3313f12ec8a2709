// The CD line's volume through the first audio mixer: its compact-disc source line and that
// line's volume control, set by the shared mixer rule.
#include <windows.h>
#include <mmsystem.h>
#include <string.h>

#include "../common/audio_status.h"
#include "radio_backends/player_audio.h"
#include "radio_backends/volume_rules.h"

namespace {

#if defined(__i386__)
// On 32-bit x86 the mixer records must have these sizes, because each cbStruct or cbmxctrl below
// gives the system the size of the record it fills.
static_assert(sizeof(MIXERLINEA) == 168);
static_assert(sizeof(MIXERLINECONTROLSA) == 24);
static_assert(sizeof(MIXERCONTROLA) == 148);
static_assert(sizeof(MIXERCONTROLDETAILS) == 24);
#endif

// The state of the CD line's volume control, kept from mixer_open to mixer_close. details points
// at value, so cd_set_volume only changes value before it sends details.
struct Mixer {
    HMIXER handle = nullptr;
    bool control_found = false;
    DWORD control_id = 0;
    DWORD minimum = 0;
    DWORD maximum = 0;
    MIXERCONTROLDETAILS details{};
    MIXERCONTROLDETAILS_UNSIGNED value{};
};
Mixer mixer;

// Every call names the mixer by its open handle.
HMIXEROBJ mixer_object() { return reinterpret_cast<HMIXEROBJ>(mixer.handle); }

}  // namespace

extern "C" void mixer_open(void) {
    // Closing first lets mixer_open run again without leaving the earlier handle open; mixer 0 is
    // the first mixer.
    mixer_close();
    HMIXER handle = nullptr;
    if (mixerOpen(&handle, 0, 0, 0, MIXER_OBJECTF_MIXER) != MMSYSERR_NOERROR) return;
    mixer.handle = handle;

    MIXERLINEA line;
    memset(&line, 0, sizeof line);
    line.cbStruct = sizeof line;
    line.dwComponentType = MIXERLINE_COMPONENTTYPE_SRC_COMPACTDISC;
    // A failure here or in the control lookup returns with the handle open but control_found
    // false, so cd_set_volume does nothing and mixer_close still closes the handle.
    if (mixerGetLineInfoA(mixer_object(), &line,
                          MIXER_OBJECTF_HMIXER | MIXER_GETLINEINFOF_COMPONENTTYPE) !=
        MMSYSERR_NOERROR)
        return;

    MIXERCONTROLA control;
    memset(&control, 0, sizeof control);
    control.cbStruct = sizeof control;
    MIXERLINECONTROLSA controls;
    memset(&controls, 0, sizeof controls);
    controls.cbStruct = sizeof controls;
    controls.dwLineID = line.dwLineID;
    // One volume control of that line is asked for by type, into the single record that cbmxctrl
    // sizes.
    controls.dwControlType = MIXERCONTROL_CONTROLTYPE_VOLUME;
    controls.cControls = 1;
    controls.cbmxctrl = sizeof control;
    controls.pamxctrl = &control;
    if (mixerGetLineControlsA(mixer_object(), &controls,
                              MIXER_OBJECTF_HMIXER | MIXER_GETLINECONTROLSF_ONEBYTYPE) !=
        MMSYSERR_NOERROR)
        return;
    mixer.control_id = control.dwControlID;
    mixer.minimum = control.Bounds.dwMinimum;
    mixer.maximum = control.Bounds.dwMaximum;

    mixer.details.cbStruct = sizeof mixer.details;
    mixer.details.dwControlID = mixer.control_id;
    // With one channel, one value is applied to every channel of the line alike.
    mixer.details.cChannels = 1;
    mixer.details.cMultipleItems = 0;
    mixer.details.cbDetails = sizeof mixer.value;
    // paDetails points into the global mixer, so the address stays valid for later calls.
    mixer.details.paDetails = &mixer.value;
    // The current value is read once; the player sets its own right after.
    mixerGetControlDetailsA(mixer_object(), &mixer.details,
                            MIXER_OBJECTF_HMIXER | MIXER_GETCONTROLDETAILSF_VALUE);
    mixer.control_found = true;
    audio_status.mixer_ready = 1;
    audio_status.cd_level_min = mixer.minimum;
    audio_status.cd_level_max = mixer.maximum;
}

extern "C" void cd_set_volume(int32_t v) {
    if (!mixer.control_found) return;  // no mixer or no CD line: the system's setting stays
    mixer.value.dwValue = mixer_level(v, mixer.minimum, mixer.maximum);
    // cd_level records only a level the mixer accepted.
    if (mixerSetControlDetails(mixer_object(), &mixer.details,
                               MIXER_OBJECTF_HMIXER | MIXER_SETCONTROLDETAILSF_VALUE) ==
        MMSYSERR_NOERROR)
        audio_status.cd_level = mixer.value.dwValue;
}

extern "C" void mixer_close(void) {
    // control_found is cleared first, so no later cd_set_volume uses the handle, whatever
    // mixerClose returns.
    mixer.control_found = false;
    audio_status.mixer_ready = 0;
    if (mixer.handle != nullptr && mixerClose(mixer.handle) == MMSYSERR_NOERROR)
        mixer.handle = nullptr;
}
