// The flows of a file that xnpv and xirr read with --flows: every line a
// date,amount record, a header only when it is one, and a line that is
// neither refused by its number, the first line too.

#include "cli/flow_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/usage.h"
#include "command_line_run.h"
#include "text_file.h"

namespace pvns::cli::flow_file_test {
namespace {

using Texts = std::vector<std::string>;

// The text as a regular file, which is read whole and split into lines where
// nothing needs more, rather than streamed as standard input is.
class RegularFile {
 public:
  explicit RegularFile(const std::string& text)
      : path_(testing::TempDir() + "pvns-flow-file-test-" + std::to_string(getpid()) + ".csv") {
    std::ofstream(path_, std::ios::binary) << text;
    file_ = std::fopen(path_.c_str(), "rb");
  }
  ~RegularFile() {
    std::fclose(file_);
    std::remove(path_.c_str());
  }
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;
  std::FILE* get() const { return file_; }

 private:
  std::string path_;
  std::FILE* file_;
};

// What reading gives, the texts or the refusal, streamed and from a regular
// file alike.
std::string outcomeOf(std::FILE* file, Texts& texts) {
  try {
    const int error = readFlowRecords(file, texts);
    return error == 0 ? "" : "error " + std::to_string(error);
  } catch (const UsageError& e) {
    return e.message;
  }
}

std::string refusalOf(const std::string& text) {
  TextFile streamed(text);
  RegularFile regular(text);
  Texts fromStream;
  Texts fromFile;
  const std::string refusal = outcomeOf(streamed.get(), fromStream);
  EXPECT_EQ(outcomeOf(regular.get(), fromFile), refusal) << "from a regular file";
  EXPECT_EQ(fromFile, fromStream) << "from a regular file";
  return refusal.empty() ? "no refusal" : refusal;
}

Texts textsOf(const std::string& text) {
  TextFile streamed(text);
  RegularFile regular(text);
  Texts fromStream;
  Texts fromFile;
  EXPECT_EQ(outcomeOf(streamed.get(), fromStream), "");
  EXPECT_EQ(outcomeOf(regular.get(), fromFile), "");
  EXPECT_EQ(fromFile, fromStream) << "from a regular file";
  return fromStream;
}

TEST(FlowFile, ReadsDateAmountLinesWithOrWithoutAHeader) {
  const Texts published{"2008-01-01", "-10000",     "2008-03-01", "2750",       "2008-10-30",
                        "4250",       "2009-02-15", "3250",       "2009-04-01", "2750"};
  EXPECT_EQ(textsOf("2008-01-01,-10000\n2008-03-01,2750\n2008-10-30,4250\n2009-02-15,3250\n2009-04-01,2750\n"),
            published);
  EXPECT_EQ(textsOf("date,amount\r\n2008-01-01,-10000\r\n3/1/2008, 2750\r\n\r\n2008-10-30,+4250\r\n"
                    "2009-02-15,3.25e3\r\n2009-04-01,2750"),
            (Texts{"2008-01-01", "-10000", "3/1/2008", "2750", "2008-10-30", "+4250", "2009-02-15", "3.25e3",
                   "2009-04-01", "2750"}));
  // Quoted fields, blanks around fields and lines of blanks alone.
  EXPECT_EQ(textsOf("\"Date\",\"Amount (USD)\"\n\"2008-01-01\",\"-10000\"\n 2008-03-01 , 2750 \n  \n"
                    "\"2008-10-30\",4250\n2009-02-15,3250\n2009-04-01,2750\n"),
            published);
}

TEST(FlowFile, RefusesALineThatIsNoRecordSayingWhich) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      // The first line is a header only when both its fields are names.
      {"2008-01-01,-10000,\n2008-03-01,2750\n", "line 1: '2008-01-01,-10000,' is not date,amount"},
      {"2008-01-01\n2008-03-01,2750\n", "line 1: '2008-01-01' is not date,amount"},
      {"date,amount,note\n2008-03-01,2750\n", "line 1: 'date,amount,note' is not date,amount"},
      {"soon,1e\n2008-03-01,2750\n", "line 1: 'soon' is no date: write YYYY-MM-DD or M/D/YYYY"},
      {"2008-01-01,ten\n", "line 1: 'ten' is not a number"},
      {"date,amount\n2008-01-01,ten\n", "line 2: 'ten' is not a number"},
      {"2008-01-01,-10000\n2008-02-30,5\n", "line 2: '2008-02-30' is no such day"},
      {"2008-01-01,-10000\n2008-01-01,5\n2008-01-32,5\n", "line 3: '2008-01-32' is no such day"},
      {",5\n", "line 1: '' is no date: write YYYY-MM-DD or M/D/YYYY"},
      {"2008-01-01,-10000\n2008-01-02,5,6\n", "line 2: '2008-01-02,5,6' is not date,amount"},
      {"2008-01-01,nan\n", "line 1: 'nan' is not a number"},
      {"2008-01-01,1 0\n", "line 1: '1 0' is not a number"},
      {"2008-01-01,3e\n", "line 1: '3e' is not a number"},
      {"2008-01-01,1e999\n", "line 1: '1e999' is beyond the range of numbers"},
      {"1/1/1700,5\n", "line 1: '1/1/1700' is outside the dates known, 1900-01-01 to 9999-12-31"},
      {"\x1b[2J,5\n", "line 1: '\\033[2J' is no date: write YYYY-MM-DD or M/D/YYYY"},
      {"2008-01-01,\x1b[2J\n", "line 1: '\\033[2J' is not a number"},
      // A quoted field's line break is no line end, and the line it opened on is named.
      {"2008-01-01,\"1\n2\"\n", "line 1: '1\\n2' is not a number"},
      {"2008-01-01,1\n2008-01-02,\"5\n2008-01-03,6\n", "line 2: a quoted field opened on line 2 has no closing quote"},
      {"2008-01-01,1\n" + std::string(1024 * 1024, '1') + "\n", "line 2: the record is longer than 1 MiB"},
      // What only a CSV reader takes apart: a byte order mark, a carriage
      // return inside a line, more fields than any record has.
      {"\xef\xbb\xbf"
       "2008-01-01,x\n",
       "line 1: 'x' is not a number"},
      {"2008-01-01,5\r\n2008-01-02,1\r2008-01-03,2\n", "line 2: '2008-01-02,1\\r2008-01-03,2' is not date,amount"},
      {"2008-01-01,5\n" + std::string(5000, ','), "line 2: the record has more than 4096 fields"},
      {"\r\n\n  \n2008-01-01,5\n2008-01-02,6,\n", "line 5: '2008-01-02,6,' is not date,amount"},
      {"date,amount\n\n", "holds no date,amount record"},
      {"", "holds no date,amount record"},
  };
  for (const auto& [text, refusal] : cases) EXPECT_EQ(refusalOf(text), refusal) << text.substr(0, 80);
}

TEST(FlowFile, RefusesMoreFlowsThanACalculationTakes) {
  std::string text;
  for (int k = 0; k <= 100000; ++k) text += "2008-01-01,1\n";
  EXPECT_EQ(refusalOf(text), "line 100001: more than 100000 flows");
}

// The command line reads the file, standard input for -, and names what it
// cannot read with exit status 2.
TEST(FlowFile, IsReadByTheCommandLine) {
  const std::string flows = "2008-01-01,-10000,\n2008-03-01,2750\n2008-10-30,4250\n2009-02-15,3250\n2009-04-01,2750\n";
  TextFile in(flows);
  std::ostringstream out;
  std::string err;
  const std::vector<std::string_view> arguments{"xnpv", "--rate", "9", "--flows", "-"};
  EXPECT_EQ(runCommandLine(arguments, out, err, in.get()), exitUsage);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.substr(0, err.find('\n')), "pvns: xnpv: flows line 1: '2008-01-01,-10000,' is not date,amount");

  const Printed directory = run({"xirr", "--flows", testing::TempDir()});
  EXPECT_EQ(directory.status, exitUsage);
  EXPECT_EQ(directory.err.substr(0, directory.err.find('\n')),
            "pvns: xirr: flows '" + testing::TempDir() + "' cannot be read: Is a directory");
  const Printed nothingToRead = run({"xirr", "--flows", "-"});
  EXPECT_EQ(nothingToRead.status, exitUsage);
  EXPECT_EQ(nothingToRead.err.substr(0, nothingToRead.err.find('\n')),
            "pvns: xirr: flows '-': there is no standard input to read");
}

// In a batch each record may name its own flow file; standard input is the
// batch's own, so "-" is refused, and a file's fault refuses its record alone.
TEST(FlowFile, IsReadForEachRecordOfABatch) {
  const std::string good = testing::TempDir() + "pvns-flows-good.csv";
  const std::string bad = testing::TempDir() + "pvns-flows-bad.csv";
  std::ofstream(good) << "date,amount\n2008-01-01,-10000\n2008-03-01,2750\n2008-10-30,4250\n2009-02-15,3250\n"
                         "2009-04-01,2750\n";
  std::ofstream(bad) << "2008-01-01,-10000,\n2008-03-01,2750\n";
  TextFile batch("flows\n" + good + "\n-\n" + bad + "\n");
  std::ostringstream out;
  std::string err;
  const std::vector<std::string_view> arguments{"xirr", "--batch", "--format", "jsonl"};
  // A file that cannot be read as asked: the status of its single call.
  EXPECT_EQ(runCommandLine(arguments, out, err, batch.get()), exitUsage);
  const auto records = lines(out.str());
  ASSERT_EQ(records.size(), 3u) << out.str();
  EXPECT_EQ(nlohmann::json::parse(records[0]).at("results").at("xirr").at(0).at("text"), "37.3363 %");
  EXPECT_EQ(lines(err), (std::vector<std::string>{
                            "pvns: xirr: record 2: flows '-': standard input holds the batch; name a file",
                            "pvns: xirr: record 3: flows line 1: '2008-01-01,-10000,' is not date,amount",
                        }));
  std::remove(good.c_str());
  std::remove(bad.c_str());
}

}  // namespace
}  // namespace pvns::cli::flow_file_test
