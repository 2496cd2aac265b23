/*
 * Keeps one current folder and derives the rest from it: each change of folder goes through
 * SetCurrentDirectory, which clears the list, reads the entries again and rebuilds the path bar.
 * Clicks on rows, path parts and Up all end there. The scroll list asks for its rows by index, and
 * InitializeRow answers from m_Items, so the two must be filled in the same order. Ticked paths
 * are kept apart from the entries and are put back on a row whenever it is initialized.
 */
#include "framework/browsers/FileBrowser.h"

#include "engine/canvas/UiImage.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/storage/Folders.h"
#include "framework/browsers/BrowserListItem.h"
#include "framework/core/Utility.h"

namespace Thalor::Framework::UI {
namespace {

namespace fs = std::filesystem;

/// None above the root, and none above the first part of a relative path.
std::optional<std::string> ParentOf(const std::string& directory)
{
    // "/music/rock" gives "/music", which gives "/", which gives none. A lone "music" has an empty
    // parent path and gives none as well.
    const fs::path path(directory);
    if (path == path.root_path() || !path.has_relative_path())
        return std::nullopt;
    std::string parent = path.parent_path().string();
    if (parent.empty())
        return std::nullopt;
    return parent;
}

}  // namespace

void FileBrowser::SetCurrentDirectory(std::optional<std::string> directory)
{
    // No value means there is nowhere to go, and the folder on show stays. An empty string is
    // different: it empties the list.
    if (!directory)
        return;
    m_CurrentDirectory = std::move(*directory);
    ReadDirectoryContents();
}

void FileBrowser::Up()
{
    // With three parts the target is index 1, one step above the last. A single part has nothing
    // above it.
    if (m_CurrentDirectoryParts.size() > 1)
        GoToPathPart(int(m_CurrentDirectoryParts.size()) - 2);
}

void FileBrowser::ListItemClick(const BrowserListItem& item)
{
    if (item.IsDirectory())
        SetCurrentDirectory(item.Path);
}

void FileBrowser::ListItemSelected(const BrowserListItem& item)
{
    if (item.IsDirectory())
        return;
    // The test in both branches keeps each path in the list at most once, however often the same
    // state is reported.
    const auto found = std::ranges::find(m_SelectedFiles, item.Path);
    if (item.IsChecked() && found == m_SelectedFiles.end())
        m_SelectedFiles.push_back(item.Path);
    else if (!item.IsChecked() && found != m_SelectedFiles.end())
        m_SelectedFiles.erase(found);
}

void FileBrowser::PathButtonClick(const BrowserPathItem& pathItem)
{
    GoToPathPart(pathItem.Index());
}

void FileBrowser::GoToPathPart(int index)
{
    // Walks up from the current folder instead of joining parts. In "/music/rock/live" the parts
    // are "", "music", "rock" and "live", so index 1 takes 4 - 1 - 1 = 2 steps and lands on
    // "/music". The last index takes no step and reads the same folder again.
    std::optional<std::string> directory = m_CurrentDirectory;
    for (int i = int(m_CurrentDirectoryParts.size()) - 1 - index; i > 0 && directory; --i)
        directory = ParentOf(*directory);
    SetCurrentDirectory(std::move(directory));
}

void FileBrowser::OnCreate()
{
    DynamicBehaviour::OnCreate();
    // The callback holds a plain pointer to this browser, which is why OnDestroy takes it away.
    if (ScrollView)
        ScrollView->Initialize = [this](SceneObject& row, int index, const DynamicScrollView::UserData&) {
            InitializeRow(row, index);
        };
}

/// The list may outlive the browser.
void FileBrowser::OnDestroy()
{
    DynamicBehaviour::OnDestroy();
    if (ScrollView)
        ScrollView->Initialize = nullptr;
}

bool FileBrowser::IsFileAccepted(int32_t attributes) const
{
    using Folders::Attribute;
    return !Folders::Has(attributes, Attribute::Hidden) && !Folders::Has(attributes, Attribute::System);
}

bool FileBrowser::IsDirectoryAccepted(int32_t attributes) const
{
    using Folders::Attribute;
    // Encrypted folders are left out on top of the hidden and system ones; for files that
    // attribute is not tested.
    return !Folders::Has(attributes, Attribute::Hidden) && !Folders::Has(attributes, Attribute::System) &&
           !Folders::Has(attributes, Attribute::Encrypted);
}

void FileBrowser::ReadDirectoryContents()
{
    // Cleared together with the scroll list, since a row's index is its position in m_Items.
    m_Items.clear();
    if (ScrollView)
        ScrollView->Clear();
    if (m_CurrentDirectory.empty())
        return;

    // The root counts as a single empty part, so it gets one button and Up does nothing there.
    m_CurrentDirectoryParts =
        m_CurrentDirectory == "/" ? std::vector<std::string>{""} : Strings::Split(m_CurrentDirectory, '/');
    // A folder that cannot be read is logged, and entries added before the failure stay. The path
    // bar is rebuilt either way, so the player can still leave the folder.
    try {
        ListEntries(m_CurrentDirectory);
    } catch (...) {
        Log::CurrentException();
    }
    ReBuildDirectoryParts();
}

/// Folders first, then the files of each pattern in turn; a file that two patterns match is listed twice.
void FileBrowser::ListEntries(const fs::path& folder)
{
    const auto add = [this](bool isDirectory, const fs::path& path) {
        // Stored before the scroll list hears of it, because InitializeRow reads
        // m_Items.at(index), which throws for an entry that is not there yet.
        m_Items.push_back({isDirectory, path.string()});
        if (ScrollView)
            ScrollView->Add(std::make_shared<std::string>(path.string()));
    };
    for (const Folders::Entry& entry : Folders::ListFolders(folder))
        if (IsDirectoryAccepted(entry.Attributes))
            add(true, entry.Path);

    // Writes to the public field itself, so an empty filter reads as "*.*" afterwards.
    if (Filter.empty())
        Filter = AnyFile;
    std::vector<std::string> patterns = Strings::Split(Filter, ';');
    if (patterns.empty())
        patterns.emplace_back(AnyFile);
    for (const std::string& pattern : patterns) {
        // Skips the gaps that a doubled or trailing ";" can leave.
        if (pattern.empty())
            continue;
        for (const Folders::Entry& entry : Folders::ListFiles(folder, pattern))
            if (IsFileAccepted(entry.Attributes))
                add(false, entry.Path);
    }
}

void FileBrowser::ReBuildDirectoryParts()
{
    if (!PathContent)
        return;
    // The old buttons go even when there is no template to make new ones from.
    Utility::DestroyChildren(PathContent->GetObject());
    if (!PathItemTemplate)
        return;
    for (size_t i = 0; i < m_CurrentDirectoryParts.size(); ++i) {
        SceneObject& button = PathItemTemplate->Instantiate();
        auto& item = button.Require<BrowserPathItem>();
        item.Browser = this;
        // The index is what the button later hands to GoToPathPart, so it must match the position
        // in m_CurrentDirectoryParts.
        item.SetIndex(int(i));
        item.SetPath(m_CurrentDirectoryParts[i]);
        button.SetParent(&PathContent->GetObject(), KeepPose::Local);
    }
}

void FileBrowser::InitializeRow(SceneObject& row, int index)
{
    auto& item = row.Require<BrowserListItem>();
    const ItemData& entry = m_Items.at(size_t(index));
    item.Browser = this;
    if (item.Background)
        item.Background->Color = index % 2 != 0 ? OddBackColor : EvenBackColor;
    item.Path = entry.Path;
    // "/pics/cat.jpg" is shown as "cat"; the full path stays in item.Path, which selection and
    // opening use.
    item.SetTitle(fs::path(entry.Path).stem().string());
    item.SetIsDirectory(entry.IsDirectory);
    // Taken from the stored selection, so a file ticked earlier shows its tick again after a visit
    // to another folder.
    item.SetIsChecked(IsSelected(entry.Path));
    item.SetIcon(entry.IsDirectory ? DirectoryIcon : GetIcon(entry.Path));
}

std::shared_ptr<Sprite> FileBrowser::GetIcon(const fs::path& path) const
{
    // "Cat.JPG" becomes ".jpg" and then "jpg", the form that IconInfo::Extension uses. A name
    // without an extension ends up empty and gets the default icon.
    std::string extension = Utf8::ToLower(path.filename().extension().string());
    extension.erase(0, extension.find_first_not_of('.'));
    if (extension.empty())
        return DefaultIcon;
    // The first match wins if an extension is entered twice.
    const auto found = std::ranges::find(Icons, extension, &IconInfo::Extension);
    return found != Icons.end() ? found->Icon : DefaultIcon;
}

bool FileBrowser::IsSelected(const std::string& path) const
{
    // Paths are compared as exact text, so two spellings of one file count as different.
    return std::ranges::find(m_SelectedFiles, path) != m_SelectedFiles.end();
}

}  // namespace Thalor::Framework::UI
