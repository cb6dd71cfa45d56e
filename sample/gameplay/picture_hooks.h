#pragma once

namespace Demo {

/// Gives the presentation's picture widgets their pictures from the content: textures and sprite atlases by name, and
/// icon atlases by group. The widgets show nothing until this is done.
void InstallPictureHooks();

/// Takes the hooks away again, and drops the icon atlases with their render textures.
void RemovePictureHooks();

}  // namespace Demo
