#pragma once

#include "framework/ui/DynamicScrollView.h"

namespace Thalor::Engine {
struct Sprite;
}  // namespace Thalor::Engine

namespace Thalor::Framework::UI {

class BrowserListItem;
class BrowserPathItem;

/// Lets the player choose files on the device, one folder at a time: its sub-folders first, then the files that match
/// `Filter`. The folder's path is a bar of buttons, one for each part. Ticks are kept as paths, so they survive a walk
/// through other folders. Everything happens on the main thread; the host writes the first folder to show.
class FileBrowser : public DynamicBehaviour {
public:
    struct IconInfo {
        std::string Name;       ///< A label for people; the browser does not read it.
        std::string Extension;  ///< In small letters, without its dot.
        std::shared_ptr<Sprite> Icon;
    };

    struct ItemData {
        bool IsDirectory = false;
        std::string Path;
    };

    static constexpr std::string_view DefaultFilter = "*.jpg;*.png";
    static constexpr std::string_view AnyFile = "*.*";

    Ref<DynamicScrollView> ScrollView;
    Ref<Template> PathItemTemplate;  ///< Carries a BrowserPathItem.
    Ref<RectTransform> PathContent;  ///< Holds the path bar's buttons.
    /// File-name patterns separated by ";"; empty for every file.
    std::string Filter = std::string(DefaultFilter);
    std::shared_ptr<Sprite> DirectoryIcon;
    std::shared_ptr<Sprite> DefaultIcon;  ///< For the extensions that Icons lacks.
    std::vector<IconInfo> Icons;
    Color EvenBackColor = Color::White;
    Color OddBackColor = Color::White;

    Event<> Select;
    Event<> Cancel;

    const std::string& CurrentDirectory() const { return m_CurrentDirectory; }
    /// Lists the folder afresh, even when it is the one shown.
    void SetCurrentDirectory(std::optional<std::string> directory);
    const std::vector<std::string>& CurrentDirectoryParts() const { return m_CurrentDirectoryParts; }
    /// The folder's entries, in row order.
    const std::vector<ItemData>& Items() const { return m_Items; }

    std::vector<std::string> SelectedFiles() const { return m_SelectedFiles; }
    /// Rows already shown keep their ticks.
    void SetSelectedFiles(std::span<const std::string> files) { m_SelectedFiles.assign(files.begin(), files.end()); }

    /// Goes to the folder above, unless this is the first part of the path.
    void Up();
    void ListItemClick(const BrowserListItem& item);
    void ListItemSelected(const BrowserListItem& item);
    void PathButtonClick(const BrowserPathItem& pathItem);
    /// Shows the folder of that part of the path; the root has no folder above it.
    void GoToPathPart(int index);

    void SelectClick() { OnSelect(); }
    void CancelClick() { OnCancel(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    virtual void OnSelect() { Select.Raise(); }
    virtual void OnCancel() { Cancel.Raise(); }
    virtual bool IsFileAccepted(int32_t attributes) const;
    virtual bool IsDirectoryAccepted(int32_t attributes) const;

private:
    void ReadDirectoryContents();
    void ListEntries(const std::filesystem::path& folder);
    void ReBuildDirectoryParts();
    void InitializeRow(SceneObject& row, int index);
    std::shared_ptr<Sprite> GetIcon(const std::filesystem::path& path) const;
    bool IsSelected(const std::string& path) const;

    std::string m_CurrentDirectory;
    std::vector<std::string> m_CurrentDirectoryParts;
    std::vector<ItemData> m_Items;
    std::vector<std::string> m_SelectedFiles;
};

}  // namespace Thalor::Framework::UI
