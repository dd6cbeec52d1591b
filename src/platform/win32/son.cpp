// Beeps: the tone of the portable wave (platform/internal/onde.h) played
// through the sound card's wave device, to its end.
#include "platform/win32/internal/etat.h"

#include <mmsystem.h>

#include <vector>

#include "platform/internal/onde.h"

namespace tavlo {

using namespace internal;

void SystemeWin32::bip(std::int32_t frequence, std::int32_t millisecondes) {
  // The tone of the Linux side, through the sound card's wave device, played
  // to its end; with no device the game stays silent, as there.
  std::vector<std::int16_t> echantillons = internal::onde(frequence, millisecondes);
  if (echantillons.empty() || e_->sansson) return;
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = 1;
  format.nSamplesPerSec = internal::tauxbip;
  format.wBitsPerSample = 16;
  format.nBlockAlign = 2;
  format.nAvgBytesPerSec = internal::tauxbip * 2;
  HANDLE fin = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  HWAVEOUT sortie = nullptr;
  if (fin == nullptr || waveOutOpen(&sortie, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(fin),
                                    0, CALLBACK_EVENT) != MMSYSERR_NOERROR) {
    // Not asked again: a missing device would cost its time at every beep.
    e_->sansson = true;
    if (fin != nullptr) CloseHandle(fin);
    return;
  }
  WAVEHDR entete{};
  entete.lpData = reinterpret_cast<LPSTR>(echantillons.data());
  entete.dwBufferLength = static_cast<DWORD>(echantillons.size() * sizeof(std::int16_t));
  if (waveOutPrepareHeader(sortie, &entete, sizeof entete) == MMSYSERR_NOERROR) {
    if (waveOutWrite(sortie, &entete, sizeof entete) == MMSYSERR_NOERROR) {
      const DWORD limite = GetTickCount() + static_cast<DWORD>(millisecondes) + 2000;
      while ((entete.dwFlags & WHDR_DONE) == 0 &&
             static_cast<std::int32_t>(limite - GetTickCount()) > 0)
        WaitForSingleObject(fin, 100);
    }
    waveOutReset(sortie);
    waveOutUnprepareHeader(sortie, &entete, sizeof entete);
  }
  waveOutClose(sortie);
  CloseHandle(fin);
}

}  // namespace tavlo
