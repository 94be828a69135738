#include "music/VolumeMidiOutPort.h"

#include <cstring>

namespace {

const unsigned char kDefaultChannelVolume = 100;

}  // namespace

CVolumeMidiOutPort::CVolumeMidiOutPort(CMidiOutPort& innerPort) : inner(innerPort) {
    std::memset(tuneVolume, kDefaultChannelVolume, sizeof tuneVolume);
}

CVolumeMidiOutPort& CVolumeMidiOutPort::Instance() {
    static CVolumeMidiOutPort port(CWinMidiOutPort::Instance());
    return port;
}

unsigned CVolumeMidiOutPort::ScaledChannelVolume(unsigned value, int level) {
    // Root of the amplitude gain, in 1/256ths: 0, 128, 181, 256.
    const unsigned rootGain[] = {0, 128, 181, 256};
    const unsigned root = level >= VolumeOff && level <= VolumeLoud ? rootGain[level] : 256;
    return (value * root + 128) / 256;
}

unsigned CVolumeMidiOutPort::DeviceCount() { return inner.DeviceCount(); }

bool CVolumeMidiOutPort::DeviceName(int id, char* name, unsigned size) { return inner.DeviceName(id, name, size); }

HMIDIOUT CVolumeMidiOutPort::Open(int id) {
    std::lock_guard<std::mutex> hold(lock);
    HMIDIOUT opened = inner.Open(id);
    if (opened) {
        device = opened;
        std::memset(tuneVolume, kDefaultChannelVolume, sizeof tuneVolume);
        SendChannelVolumes();
    }
    return opened;
}

// A reset may bring the device's controllers back to their defaults.
void CVolumeMidiOutPort::Reset(HMIDIOUT resetting) {
    std::lock_guard<std::mutex> hold(lock);
    inner.Reset(resetting);
    SendChannelVolumes();
}

void CVolumeMidiOutPort::Send(HMIDIOUT to, DWORD message) {
    std::lock_guard<std::mutex> hold(lock);
    const unsigned status = message & 0xFF, channel = status & 0x0F;
    const unsigned first = (message >> 8) & 0x7F, second = (message >> 16) & 0x7F;
    const bool control = (status & 0xF0) == 0xB0;
    // The tune's volumes are followed at every step, for the step chosen next.
    if (control && first == 7) tuneVolume[channel] = static_cast<unsigned char>(second);
    if (control && first == 121) tuneVolume[channel] = kDefaultChannelVolume;  // reset all controllers
    if (level == VolumeLoud) {
        inner.Send(to, message);
        return;
    }
    if (control && first == 7) {
        inner.Send(to, (message & 0xFFFF) | ScaledChannelVolume(second, level) << 16);
        return;
    }
    if ((status & 0xF0) == 0x90 && second != 0 && level == VolumeOff) return;
    inner.Send(to, message);
    if (control && first == 121) SendChannelVolume(channel);
}

void CVolumeMidiOutPort::Close(HMIDIOUT closing) {
    std::lock_guard<std::mutex> hold(lock);
    if (closing == device) device = nullptr;
    inner.Close(closing);
}

void CVolumeMidiOutPort::SetVolume(int wanted) {
    std::lock_guard<std::mutex> hold(lock);
    if (wanted < VolumeOff || wanted > VolumeLoud) wanted = VolumeLoud;
    if (wanted == level) return;
    level = wanted;
    // Back at Loud this restores the tune's own volumes, once.
    if (device)
        for (unsigned channel = 0; channel < 16; ++channel) SendChannelVolume(channel);
}

int CVolumeMidiOutPort::Volume() {
    std::lock_guard<std::mutex> hold(lock);
    return level;
}

// Caller holds the lock.
void CVolumeMidiOutPort::SendChannelVolume(unsigned channel) {
    inner.Send(device, 0xB0 | channel | 7 << 8 | ScaledChannelVolume(tuneVolume[channel], level) << 16);
}

// Caller holds the lock. Nothing at Loud: the device plays exactly what it always did.
void CVolumeMidiOutPort::SendChannelVolumes() {
    if (level == VolumeLoud || !device) return;
    for (unsigned channel = 0; channel < 16; ++channel) SendChannelVolume(channel);
}
