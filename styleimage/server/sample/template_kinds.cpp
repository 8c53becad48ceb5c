#include "styleimage/server/sample/template_kinds.h"

#include "styleimage/server/resources/resource_ids.h"

namespace styleimage::server {
namespace {

using enum StyleType;

constexpr SampleParagraph kBodyAcross[] = {
    {Body, L"文書作成のプロセスに合わせて作業フェーズを切り替えることができます。"},
    {MajorHeading, L"作業フェーズとは"},
    {MiddleHeading, L"四つの段階で考える"},
    {Body, L"文書づくりは、構想、執筆、体裁の調整、提出という順に進みます。"},
    {MiddleHeading, L"段階ごとの画面"},
    {MinorHeading, L"構想を練る"},
    {Body, L"見出しだけを並べて、話の流れを確かめながら組み立てます。"},
    {MinorHeading, L"本文を書く"},
    {Body, L"飾りのない画面で、文章を書くことだけに集中できます。"},
    {Body2, L"文字の大きさや背景の色は、読みやすいように変えられます。"},
    {MinorHeading, L"体裁を整える"},
    {Body, L"刷り上がりと同じ姿を見ながら、図や表の位置を決めます。"},
    {MiddleHeading, L"フェーズの切り替え"},
    {Body, L"どの段階へも、書きかけのままいつでも行き来できます。"},
    {None, L""},
    {MajorHeading, L"文書を仕上げる"},
    {MiddleHeading, L"提出前の確認"},
    {MinorHeading, L"文章を見直す"},
    {Body, L"誤字や表記の揺れを探し、直し方の候補を示します。"},
    {MinorHeading, L"渡し方を選ぶ"},
    {MinorHeading2, L"紙で渡す"},
    {Body, L"用紙の大きさと部数を決めて印刷します。"},
    {MinorHeading2, L"ファイルで渡す"},
    {Body, L"相手の環境に合った形式で保存します。"},
    {MinorHeading3, L"送る前の注意"},
    {MinorHeading4, L"残りやすい情報"},
    {Item, L"作成者の名前と変更の履歴"},
    {Item, L"欄外に書き込んだ覚え書き"},
};

constexpr SampleParagraph kBodyDown[] = {
    {Body, L"日本語文書の作成に特化した使いやすい編集機能を紹介します。"},
    {MajorHeading, L"美しい日本語の組み方"},
    {MiddleHeading, L"縦書きの文書"},
    {Body, L"手紙や小説、式辞には、今も縦書きがよく似合います。"},
    {Body, L"句読点や括弧は、縦書きにふさわしい向きと位置に収まります。"},
    {MiddleHeading, L"読みやすさの工夫"},
    {MinorHeading, L"ふりがな"},
    {Body, L"読みにくい漢字や人の名前に、読みを添えられます。"},
    {MinorHeading, L"傍点と傍線"},
    {Body, L"心に留めてほしい言葉を、さりげなく際立たせます。"},
    {Body2, L"点や線の形は、文章の趣に合わせて選べます。"},
    {MinorHeading, L"縦中横"},
    {Body, L"二桁の数字を横に並べて、一字分の幅に収めます。"},
    {MiddleHeading, L"行と字の配り方"},
    {Body, L"行頭に句読点が来ないよう、字の間を自動で整えます。"},
    {MinorHeading, L"原稿用紙"},
    {Item, L"四百字詰めの升目"},
    {ItemNote, L"一行二十字、二十行の升目に、一字ずつ文字が並びます。"},
    {MajorHeading, L"言葉を磨く"},
    {MiddleHeading, L"推敲を助ける道具"},
    {MinorHeading, L"辞書を引く"},
    {MinorHeading2, L"意味と用例"},
    {Body, L"書きかけの文章から、その場で言葉を調べられます。"},
    {MinorHeading, L"文章を校正する"},
    {MinorHeading2, L"見つかる誤り"},
    {Item, L"誤字と脱字"},
    {Item, L"送り仮名の揺れ"},
    {Item, L"敬語の使い誤り"},
    {MinorHeading2, L"読みやすさの目安"},
    {Item, L"一文の長さ"},
    {Item, L"漢字と仮名の割合"},
};

constexpr Sample kSampleAcross{L"文書作成を支援する作業フェーズ", kBodyAcross, false};
constexpr Sample kSampleDown{L"日本語文化を応援する", kBodyDown, true};

constexpr wchar_t kDefaultSigner[] = L"若葉 リヴォ";

}  // namespace

constexpr std::array<TemplateKind, kKindCount> kTemplateKinds{{
    {"\\STYLEYV.KRD", IDR_TEMPLATE_YV, kSampleAcross},
    {"\\STYLETH.KRD", IDR_TEMPLATE_TH, kSampleDown},
    {"\\STYLEYH.KRD", IDR_TEMPLATE_YH, kSampleAcross},
    {"\\STYLETV.KRD", IDR_TEMPLATE_TV, kSampleDown},
}};

std::wstring Sample::Text(std::wstring_view date, std::wstring_view userName) const {
    std::wstring text;
    const auto add = [&text](std::wstring_view paragraph) { text.append(paragraph).push_back(L'\n'); };
    add(title);
    add(date);
    add(userName.empty() ? kDefaultSigner : userName);
    for (const SampleParagraph& paragraph : body) add(paragraph.text);
    add({});
    return text;
}

}  // namespace styleimage::server
