#pragma once

/// Makes a package of the fuzzing's own, in the scratch folder, holding the pictures and the material that the
/// corpus's real files refer to, and makes it the application's package: their references then resolve, and what
/// follows a reference is read too (an atlas's sprites, a material's values, a template's sprites). Only the first
/// call does anything.
void ShipWhatTheSeedsReferTo();
