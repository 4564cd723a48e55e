// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/name/run.h"

#include <istream>
#include <ostream>
#include <string>
#include <system_error>

#include "app/name/cff_output.h"
#include "app/name/json_output.h"
#include "app/name/text_output.h"
#include "app/name/wav_render.h"
#include "audio/sound_font.h"
#include "files/data_folder_setup.h"

namespace tavlo::name {

// Runs tavlo-name's modes over a Namer and writes their output. ProgramFolder and
// PrepareDataFolder locate the executable and the data files. RunSingle and RunWav name the
// fingering from the command line, while RunBatch and RunChordFiles go through lines or files one
// at a time. The single modes print errors to err and stop with kExitBadInput. The batch and
// chord-file modes write each error into the output, keep going, and return kExitBadInput at the
// end.
std::filesystem::path ProgramFolder(const char* argv0) {
    std::error_code error;
    // /proc/self/exe exists on Linux. Where it cannot be read, argv0 is made absolute instead,
    // which points to the executable only when argv0 holds its path.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || exe.empty()) exe = std::filesystem::absolute(argv0 ? argv0 : "", error);
    return exe.parent_path();
}

std::string PrepareDataFolder(const std::filesystem::path& programFolder,
                              std::filesystem::path& folder) {
    const DataFolderPlan plan =
        PlanDataFolder(GatherDataFolderFacts(programFolder, SystemEnvironment()));
    if (!plan.problem.empty()) return "finds " + plan.problem;
    folder = plan.folder;
    // A portable folder is used as it is; otherwise carrying out the plan, such as filling the
    // user's folder, may report a problem.
    return plan.portable ? std::string() : CarryOutDataFolderPlan(plan);
}

namespace {

void PrintNaming(const Naming& naming, const NamerOptions& options, std::ostream& out) {
    if (options.json) {
        out << ResultJson(naming.result) << '\n';
    } else {
        out << ResultText(naming.result);
    }
}

}  // namespace

int RunSingle(Namer& namer, const NamerOptions& options, std::ostream& out, std::ostream& err) {
    Naming naming = namer.Name(options.frets);
    if (!naming.error.empty()) {
        err << "tavlo-name: " << naming.error << '\n';
        return kExitBadInput;
    }
    PrintNaming(naming, options, out);
    return kExitOk;
}

int RunWav(Namer& namer, const NamerOptions& options, const std::filesystem::path& programFolder,
           std::ostream& out, std::ostream& err) {
    Naming naming = namer.Name(options.frets);
    std::string problem = naming.error;
    if (problem.empty()) {
        // Rendering is tried only after naming succeeded, and either problem ends the run before
        // anything reaches out.
        problem = RenderWav(namer.State(), options, audio::SoundFontCandidates(programFolder));
    }
    if (!problem.empty()) {
        err << "tavlo-name: " << problem << '\n';
        return kExitBadInput;
    }
    PrintNaming(naming, options, out);
    return kExitOk;
}

int RunBatch(Namer& namer, std::istream& in, std::ostream& out) {
    int status = kExitOk;
    std::string line;
    while (std::getline(in, line)) {
        // Strips the carriage return of CRLF input, so Windows-style lines name alike.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Naming naming = namer.Name(line);
        if (naming.error.empty()) {
            out << ResultJson(naming.result) << '\n';
        } else {
            out << ErrorJson(naming.error) << '\n';
            status = kExitBadInput;
        }
        // A script may feed one line and wait for its answer.
        out.flush();
    }
    return status;
}

int RunChordFiles(Namer& namer, const NamerOptions& options, std::ostream& out) {
    int status = kExitOk;
    for (const std::string& file : options.files) {
        ChordFileNaming naming = namer.NameChordFile(file);
        // Once any file fails, the status stays kExitBadInput, but the remaining files are still
        // named.
        if (!naming.error.empty()) status = kExitBadInput;
        out << (options.json ? ChordFileJson(file, naming) : ChordFileText(file, naming)) << '\n';
        out.flush();
    }
    return status;
}

}  // namespace tavlo::name
