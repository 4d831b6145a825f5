// Empty until the entry flow lands; its bodies replace these, and this file goes.
#include <string>

#include "app/varnok_form.h"

void TVarnok_Form::SbnKeisuAClick(TObject*) {}
void TVarnok_Form::SbnKeisuBClick(TObject*) {}
void TVarnok_Form::SbnKeisuCClick(TObject*) {}
void TVarnok_Form::SbnKeisuDClick(TObject*) {}
void TVarnok_Form::SbnSeibun11Click(TObject*) {}
void TVarnok_Form::SbnSeibun12Click(TObject*) {}
void TVarnok_Form::SbnSeibun21Click(TObject*) {}
void TVarnok_Form::SbnSeibun22Click(TObject*) {}
// RestoreSnapshot calls this right after setting st.TaisyoNo, st.InpSinki and st.InpChu, so the
// three already hold the restored entry state here.
void TVarnok_Form::InpTaisyo() {}
// RestoreSnapshot calls this after InpTaisyo but before it puts back the check boxes, the lesson
// and the chain, which still stand as they were.
void TVarnok_Form::InpBtn() {}

void TVarnok_Form::Btn00Click(TObject*) {}
void TVarnok_Form::Btn01Click(TObject*) {}
void TVarnok_Form::Btn02Click(TObject*) {}
void TVarnok_Form::Btn03Click(TObject*) {}
void TVarnok_Form::Btn04Click(TObject*) {}
void TVarnok_Form::Btn05Click(TObject*) {}
void TVarnok_Form::Btn06Click(TObject*) {}
void TVarnok_Form::Btn07Click(TObject*) {}
void TVarnok_Form::Btn08Click(TObject*) {}
void TVarnok_Form::Btn09Click(TObject*) {}
void TVarnok_Form::BtnMinusClick(TObject*) {}
void TVarnok_Form::BtnSinClick(TObject*) {}
void TVarnok_Form::BtnCosClick(TObject*) {}
void TVarnok_Form::BtnRootClick(TObject*) {}
void TVarnok_Form::BtnWaruClick(TObject*) {}
void TVarnok_Form::BtnCLRClick(TObject*) {}
void TVarnok_Form::InpAtai() {}

void TVarnok_Form::BtnKetteiClick(TObject*) {}
void TVarnok_Form::SikiHyoji() {}
// Gives 0 for whatever text it gets. MakePoint in the view pointer calls the free AtaiHyoka, not
// this member.
float TVarnok_Form::AtaiHyoka(const std::string&) { return 0; }
