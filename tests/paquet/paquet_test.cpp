// TAVLO as a desktop program: its desktop entry and AppStream metadata are
// valid (without the network), `cmake --install` lays out the executable,
// its launcher, the entry, the metadata and the icon at every size, the
// installed launcher starts the game in the player's data folder, and cpack
// makes a Debian package holding the same files with their dependencies.
#include <gtest/gtest.h>

#include <cairo.h>

#include <string>

#include "support/programme.h"

namespace {

using Paquet = tavlotest::DossierTemporaire<>;
using tavlotest::lance;

const std::string id = "org.example.tavlo";
const std::string bureau = TAVLO_BUREAU;
const std::string construction = TAVLO_CONSTRUCTION;

const char* const fichiers[] = {
    "bin/TAVLO-demo117",
    "bin/tavlo",
    "share/applications/org.example.tavlo.desktop",
    "share/metainfo/org.example.tavlo.metainfo.xml",
    "share/icons/hicolor/scalable/apps/org.example.tavlo.svg",
};
const int tailles[] = {16, 24, 32, 48, 64, 128, 256};

TEST(DesktopEntry, EntryAndMetadataAreValid) {
  const tavlotest::Resultat e = lance("desktop-file-validate '" + bureau + "/" + id + ".desktop'");
  EXPECT_EQ(e.statut, 0) << e.sortie << e.erreurs;
  EXPECT_EQ(e.sortie + e.erreurs, "");  // not even a hint
  const tavlotest::Resultat m = lance("appstreamcli validate --no-net '" + bureau + "/" + id + ".metainfo.xml'");
  EXPECT_EQ(m.statut, 0) << m.sortie << m.erreurs;
}

TEST_F(Paquet, InstallsTheGameItsLauncherEntryMetadataAndIcons) {
  const std::string prefixe = chemin("usr");
  const tavlotest::Resultat r = lance("cmake --install '" + construction + "' --prefix '" + prefixe + "'");
  ASSERT_EQ(r.statut, 0) << r.sortie << r.erreurs;
  for (const char* f : fichiers) EXPECT_TRUE(std::filesystem::exists(prefixe + "/" + f)) << f;
  for (const int t : tailles) {
    const std::string png =
        prefixe + "/share/icons/hicolor/" + std::to_string(t) + "x" + std::to_string(t) + "/apps/" + id + ".png";
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    EXPECT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << png;
    EXPECT_EQ(cairo_image_surface_get_width(s), t) << png;
    EXPECT_EQ(cairo_image_surface_get_height(s), t) << png;
    cairo_surface_destroy(s);
  }
  // The launcher makes the data folder and starts the game there: without
  // a display, the game says so from that folder.
  const std::string donnees = chemin("donnees");
  const tavlotest::Resultat j =
      lance("cd / && env -u WAYLAND_DISPLAY DISPLAY= XDG_DATA_HOME='" + donnees +
            "' LSAN_OPTIONS=suppressions=" + TAVLO_SUPPRESSIONS + " '" + prefixe + "/bin/tavlo'");
  EXPECT_NE(j.statut, 0);
  EXPECT_NE(j.erreurs.find("display"), std::string::npos) << j.erreurs;
  EXPECT_TRUE(std::filesystem::is_directory(donnees + "/tavlo"));
}

TEST_F(Paquet, CpackMakesADebianPackageOfIt) {
  const tavlotest::Resultat r =
      lance("cd '" + dossier().string() + "' && cpack -G DEB --config '" + construction + "/CPackConfig.cmake'");
  ASSERT_EQ(r.statut, 0) << r.sortie << r.erreurs;
  std::string deb;
  for (const auto& e : std::filesystem::directory_iterator(dossier()))
    if (e.path().extension() == ".deb") deb = e.path().string();
  ASSERT_FALSE(deb.empty()) << r.sortie;
  const tavlotest::Resultat contenu = lance("dpkg-deb -c '" + deb + "'");
  for (const char* f : fichiers) EXPECT_NE(contenu.sortie.find("./usr/" + std::string(f)), std::string::npos) << f;
  EXPECT_NE(contenu.sortie.find("./usr/share/icons/hicolor/48x48/apps/" + id + ".png"), std::string::npos);
  const tavlotest::Resultat champs = lance("dpkg-deb -f '" + deb + "' Package Depends Homepage");
  EXPECT_NE(champs.sortie.find("Package: tavlo"), std::string::npos) << champs.sortie;
  EXPECT_NE(champs.sortie.find("libgtk-3-0"), std::string::npos) << champs.sortie;
  EXPECT_NE(champs.sortie.find("libpulse0"), std::string::npos) << champs.sortie;
  EXPECT_NE(champs.sortie.find("fonts-liberation2"), std::string::npos) << champs.sortie;
  EXPECT_NE(champs.sortie.find("https://tavlo.example.org"), std::string::npos) << champs.sortie;
}

}  // namespace
