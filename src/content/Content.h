#pragma once

/// What the game is made of: which objects stand where, with which values.
namespace Thalor::Content {

/// Defines every template that code or the catalogue names by resource path. Throws DataError for bad tuning.
void DefineTemplates();

/// Fills the list of scenes that can be loaded.
void RegisterScenes();

/// Makes the objects that last for the whole run. Throws DataError for a bad entry of a data file.
void CreateServices();

}  // namespace Thalor::Content
