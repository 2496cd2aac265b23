// Enciphers or deciphers one entry of a deployment file, with that file's pass phrase. The value comes from standard
// input, so that it stays out of the shell's history.

#include "framework/io/SecurePrefs.h"
#include "framework/io/settings/GameSecrets.h"
#include "framework/io/settings/SettingsManager.h"

#include <iostream>

namespace {

using namespace Thalor;

constexpr const char* Usage = R"(Usage:
  secret encipher DEPLOYMENT_FILE KEY   reads a value from standard input and prints the line to put in the file
  secret decipher DEPLOYMENT_FILE KEY   prints the value that the file holds
)";

// An absent key and an empty value end in the same error, because the fallback is empty too. What
// is returned is never empty.
std::string RequireEntry(const Plugins::SettingsManager& settings, std::string_view key)
{
    std::string entry = settings.GetString(key, "");
    if (entry.empty())
        throw std::runtime_error(fmt::format("the deployment file is missing, or has no value for {}", key));
    return entry;
}

// Takes the first line only, spaces included and without its line break; further input is ignored,
// so a value cannot span lines.
std::string Encipher(std::string_view key, std::string_view passPhrase)
{
    std::string value;
    if (!std::getline(std::cin, value) || value.empty())
        throw std::runtime_error("no value on standard input");
    return fmt::format("{} = \"{}\"", key, Framework::IO::SecurePrefs::Encrypt(value, passPhrase));
}

std::string Decipher(std::string_view cipherText, std::string_view passPhrase)
{
    std::string value;
    if (!Framework::IO::SecurePrefs::TryDecrypt(cipherText, passPhrase, value))
        throw std::runtime_error("the entry was not enciphered with this file's pass phrase");
    return value;
}

}  // namespace

int main(int argc, char** argv)
{
    // The count includes the program's own name. With any other count the command stays empty,
    // argv[1] is not read, and the usage text follows.
    const std::string_view command = argc == 4 ? argv[1] : "";
    if (command != "encipher" && command != "decipher") {
        std::cerr << Usage;
        return 2;
    }

    try {
        const Plugins::SettingsManager settings(argv[2]);
        const std::string_view key = argv[3];
        // The pass phrase is itself an entry of the deployment file. It is looked up first, so a
        // file without one fails before standard input is read.
        const std::string passPhrase = RequireEntry(settings, Plugins::GameSecrets::EncryptionKeyName);
        // Only the chosen branch runs, so a key to be enciphered need not be in the file yet.
        std::cout << (command == "encipher" ? Encipher(key, passPhrase)
                                            : Decipher(RequireEntry(settings, key), passPhrase))
                  << '\n';
        return 0;
    } catch (const std::exception& error) {
        // Errors stay out of standard output, which can thus be redirected. Status 1 is a failure,
        // 2 a wrong call.
        std::cerr << "secret: " << error.what() << '\n';
        return 1;
    }
}
