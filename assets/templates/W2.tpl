# The fields of the W-2 employee form, numbered in the order of entry.
form Form.003
# page number column row width align kind format
# SsnArea
1 1 3 12 3 L S N
# SsnGroup
1 2 7 12 2 L S N
# SsnSerial
1 3 10 12 4 L S N
# FirstName
1 4 3 14 12 L S A
# MiddleInitial
1 5 16 14 1 L S U
# LastName
1 6 18 14 15 L S A
# Street
1 7 3 16 30 L S A
# City
1 8 3 17 15 L S A
# State
1 9 19 17 2 L S U
# Zip
1 10 22 17 5 L S N
# ZipExt
1 11 28 17 4 L S N
# StatutoryEmployee
1 12 36 3 1 L S U
# Deceased
1 13 51 3 1 L S U
# PensionPlan
1 14 64 3 1 L S U
# LegalRep
1 15 36 4 1 L S U
# Emp942
1 16 51 4 1 L S U
# DeferredCompensation
1 17 64 4 1 L S U
# AllocatedTips
1 18 46 6 10 R R 2
# AdvanceEicPayment
1 19 69 6 10 R R 2
# FederalIncomeTaxWithheld
1 20 46 8 10 R R 2
# Wages
1 21 69 8 10 R R 2
# SocialSecurityTaxWithheld
1 22 46 10 10 R R 2
# SocialSecurityWages
1 23 69 10 10 R R 2
# SocialSecurityTips
1 24 46 12 10 R R 2
# MedicareWages
1 25 69 12 10 R R 2
# MedicareTaxWithheld
1 26 46 14 10 R R 2
# NonqualifiedPlans
1 27 69 14 10 R R 2
# Plan401k
1 28 46 16 10 R R 2
# GroupTermLife
1 29 46 17 10 R R 2
# DependentCareBenefits
1 30 46 19 10 R R 2
# BenefitsIncludedInWages
1 31 69 19 10 R R 2
# StateIncomeTax
1 32 2 22 10 R R 2
# StateWages
1 33 14 22 10 R R 2
# StateName
1 34 29 22 2 L S U
# LocalIncomeTax
1 35 36 22 10 R R 2
# LocalWages
1 36 49 22 10 R R 2
# LocalityName
1 37 63 22 10 L S A
