// Shared by the fuzz targets: a property that does not hold stops the run
// as a crash would, so that libFuzzer keeps the input that broke it; and the
// input as a text, which like every text of the program ends at a zero byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tavlofuzz {

inline void verifie(bool tenu, const char* propriete) {
  if (tenu) return;
  std::fprintf(stderr, "property broken: %s\n", propriete);
  std::abort();
}

inline std::string texte(const std::uint8_t* data, std::size_t size) {
  const void* zero = std::memchr(data, 0, size);
  const std::size_t n = zero != nullptr ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - data) : size;
  return std::string(reinterpret_cast<const char*>(data), n);
}

}  // namespace tavlofuzz
