#pragma once

#include "framework/io/Record.h"

namespace Thalor::Framework {

/// The scenes that the loading screen is to load, in order.
class LoadSceneData : public IO::SavableRecord {
public:
    class SceneData : public IO::SavableRecord {
    public:
        IO::Tracked<std::string> Name;
        IO::Tracked<float> Percent;  ///< Its share of the progress bar.
        IO::Tracked<bool> SetAsActive;

        SceneData() = default;
        SceneData(std::string name, float percent, bool setAsActive);

        static SceneData CreateSceneData() { return {}; }

    protected:
        void ListFields(IO::FieldList& fields) override;
    };

    IO::Tracked<std::vector<SceneData>> Scenes;

    LoadSceneData() = default;
    explicit LoadSceneData(std::vector<SceneData> scenes) : Scenes(std::move(scenes)) {}

    static LoadSceneData CreateLoadSceneData() { return {}; }
    /// Equal shares, and the first scene becomes the active one.
    static LoadSceneData FromNames(const std::vector<std::string>& sceneNames);

    std::vector<std::string> Names() const;

protected:
    void ListFields(IO::FieldList& fields) override;
};

}  // namespace Thalor::Framework
